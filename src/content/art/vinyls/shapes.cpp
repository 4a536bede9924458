/*
 * Paints a table of white shapes, each a name paired with a function that draws it through a
 * Painter. Short ones are lambdas inside the table, and a few have functions above it. Coordinates
 * run from about -100 to 100 around the centre with y pointing down, and callers get a view of the
 * static table.
 */
#include "content/art/vinyls/designs.h"

namespace sidestreet::content::vinyls {
namespace {

void Heart(Painter& p) {
    p.MoveTo({0, 90}).CurveTo({-170, -30}, {-50, -135}, {0, -48}).CurveTo({50, -135}, {170, -30}, {0, 90}).Fill(kWhite);
}

void Drop(Painter& p) {
    // The arc starts and ends where lines from the tip touch the circle, so the sides run into it
    // without a corner. The tip is 136 above the centre (100 + 36), and 62 / 136 is about the sine
    // of 27 degrees, hence -27 and 207. A new tip or radius needs new angles.
    p.MoveTo({0, -100}).Arc({0, 36}, 62, -27, 207).Close().Fill(kWhite);
}

void Arrow(Painter& p) {
    p.Polygon({{-100, -26}, {14, -26}, {14, -70}, {100, 0}, {14, 70}, {14, 26}, {-100, 26}}).Fill(kWhite);
}

void Cross(Painter& p) {
    p.Rect({-100, -30}, {200, 60}).Rect({-30, -100}, {60, 200}).Fill(kWhite);
}

constexpr Design kShapes[] = {
    {"Square",
     [](Painter& p) {
         p.Rect({-100, -100}, {200, 200}).Fill(kWhite);
     }},
    {"Circle", [](Painter& p) { p.Circle({}, 100).Fill(kWhite); }},
    {"Triangle",
     [](Painter& p) {
         RegularPolygon(p, {0, 26}, 3, 114).Fill(kWhite);
     }},
    {"Star",
     [](Painter& p) {
         RegularPolygon(p, {0, 9}, 5, 104, 41).Fill(kWhite);
     }},
    {"Stripe",
     [](Painter& p) {
         p.Rect({-100, -14}, {200, 28}).Fill(kWhite);
     }},
    {"Slash",
     [](Painter& p) {
         p.Polygon({{20, -100}, {90, -100}, {-20, 100}, {-90, 100}}).Fill(kWhite);
     }},
    {"Chevron",
     [](Painter& p) {
         p.Polygon({{-75, -95}, {-10, -95}, {75, 0}, {-10, 95}, {-75, 95}, {10, 0}}).Fill(kWhite);
     }},
    {"Ring", [](Painter& p) { p.Circle({}, 88).Stroke(kWhite, 22); }},
    {"Diamond",
     [](Painter& p) {
         p.Polygon({{0, -100}, {66, 0}, {0, 100}, {-66, 0}}).Fill(kWhite);
     }},
    {"Hexagon", [](Painter& p) { RegularPolygon(p, {}, 6, 100).Fill(kWhite); }},
    {"Arrow", Arrow},
    {"Bolt", [](Painter& p) { Bolt(p, {}, 100).Fill(kWhite); }},
    {"Heart", Heart},
    {"Crescent",
     [](Painter& p) {
         // The erase must follow the fill, as it bites into what is already painted. The bite
         // reaches x = 126, past the disc's edge at 102, so the crescent opens to the right.
         p.Circle({10, 0}, 92).Fill(kWhite).Circle({48, -14}, 78).Erase();
     }},
    {"Cross", Cross},
    {"Swoosh",
     [](Painter& p) {
         Sliver(p, {-100, 10}, {100, -45}, -42, 30).Fill(kWhite);
     }},
    {"Spike",
     [](Painter& p) {
         p.Polygon({{-100, -24}, {100, 24}, {-84, 24}}).Fill(kWhite);
     }},
    {"Plate",
     [](Painter& p) {
         p.Rect({-100, -68}, {200, 136}, 30).Fill(kWhite);
     }},
    {"Drop", Drop},
    {"Burst", [](Painter& p) { RegularPolygon(p, {}, 14, 100, 68).Fill(kWhite); }},
};

} // namespace

std::span<const Design> Shapes() {
    return kShapes;
}

} // namespace sidestreet::content::vinyls
