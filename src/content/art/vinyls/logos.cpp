/*
 * Draws the sponsor logos as white shapes and lettering, listed in one table for the sprite
 * builder. Each function adds outlines to the painter's path and then ends that path with a fill,
 * stroke or erase. Erasing cuts through whatever is already there, so the order of steps decides
 * what remains visible.
 */
#include "content/art/vinyls/designs.h"

// The sponsors of a street scene that does not exist.
namespace sidestreet::content::vinyls {
namespace {

// Only adds the letters to the path; the caller must fill, stroke or erase them. The default width
// leaves a little of the 200-unit square free.
Painter& Word(Painter& p, const char* text, Vec2 at, float size, float max_width = 190, bool italic = true) {
    return p.TextOutline(text, at, {.size = size, .max_width = max_width, .italic = italic});
}

void Sidestreet(Painter& p) {
    Word(p, "SIDESTREET", {0, -10}, 46).Fill(kWhite);
    p.Polygon({{-98, 14}, {96, 14}, {-101, 27}}).Fill(kWhite);
}

void Voltrakt(Painter& p) {
    p.Circle({0, -24}, 54).Fill(kWhite);
    Bolt(p, {0, -24}, 46).Erase();
    Word(p, "VOLTRAKT", {0, 58}, 42).Fill(kWhite);
}

void Kerbkiss(Painter& p) {
    Word(p, "KERBKISS", {0, -14}, 48).Fill(kWhite);
    // Six slanted kerb blocks, 22 wide and 33 apart, starting at -96; the last ends at 99, just
    // within reach.
    for (float x = -96; x < 90; x += 33) p.Polygon({{x + 8, 12}, {x + 30, 12}, {x + 22, 32}, {x, 32}});
    p.Fill(kWhite);
}

void Griplow(Painter& p) {
    p.Ellipse({}, {99, 52}).Fill(kWhite).Ellipse({}, {91, 44}).EraseStroke(3);
    Word(p, "GRIPLOW", {0, -6}, 44, 150).Erase();
    Word(p, "T Y R E S", {0, 24}, 16).Erase();
}

void LateShift(Painter& p) {
    // The erased circle is offset up and right, leaving a crescent. The star sits in that hollow,
    // so it has to come after the erase.
    p.Circle({0, -38}, 46).Fill(kWhite).Circle({20, -48}, 40).Erase();
    RegularPolygon(p, {26, -48}, 4, 20, 6).Fill(kWhite);
    Word(p, "LATE SHIFT", {0, 34}, 42).Fill(kWhite);
    Word(p, "D R I V E R S", {0, 66}, 19).Fill(kWhite);
}

void Crest(Painter& p) {
    Shield(p, 99).Fill(kWhite);
    Shield(p, 88).EraseStroke(4);
    RegularPolygon(p, {0, -20}, 5, 46, 18).Erase();
    Word(p, "CREW", {0, 40}, 28).Erase();
}

void Cog(Painter& p) {
    // The teeth's feet lie about 79 from the centre, inside the 82 disc, so they join it. Erasing
    // to 68 then leaves a ring 14 thick.
    Around(p, 12, [&] { p.Polygon({{-15, -78}, {-10, -98}, {10, -98}, {15, -78}}); });
    p.Fill(kWhite).Circle({}, 82).Fill(kWhite).Circle({}, 68).Erase();
    Word(p, "COG &", {0, -18}, 34, 110, false).Fill(kWhite);
    Word(p, "CLUTCH", {0, 16}, 34, 116, false).Fill(kWhite);
}

void Winged(Painter& p) {
    Mirrored(p, [&] {
        for (const float row : {0.0f, 1.0f, 2.0f}) {
            // Three bars per side, each 18 shorter than the one above: the tips are at 100, 82 and
            // 64.
            const float y = -44 + row * 15, tip = 100 - row * 18;
            p.Polygon({{20, y}, {tip, y}, {tip - 12, y + 11}, {20, y + 11}}).Fill(kWhite);
        }
    });
    // Clears a circle over the bars' inner ends and fills a smaller one, which leaves a gap of 5
    // round the badge.
    p.Circle({0, -22}, 34).Erase().Circle({0, -22}, 29).Fill(kWhite);
    RegularPolygon(p, {0, -21}, 5, 23, 9).Erase();
    Word(p, "AEROLUME", {0, 32}, 32, 170, false).Fill(kWhite);
}

void Boxed(Painter& p) {
    p.Polygon({{-84, -42}, {100, -42}, {92, 0}, {-92, 0}}).Fill(kWhite);
    Word(p, "OPPOSITE", {4, -21}, 38, 165).Erase();
    Word(p, "L O C K", {-2, 24}, 46).Fill(kWhite);
}

void OilDrop(Painter& p) {
    // The arc runs round the bottom from upper right to upper left, and closing returns to the
    // tip. Its end angles lie close to the tangents from the tip, so the sides flow into the
    // curve. The erased short arc is a highlight.
    p.MoveTo({0, -88}).Arc({0, -18}, 34, -28, 208).Close().Fill(kWhite).Arc({0, -18}, 22, 10, 80).EraseStroke(5);
    Word(p, "SLIKKOIL", {0, 46}, 46).Fill(kWhite);
}

void RevCounter(Painter& p) {
    // Both arcs share an outer edge of 81.5 (78 + 3.5 and 72 + 9.5), so the thick part widens
    // inward only.
    p.Arc({0, 14}, 78, 180, 305).Stroke(kWhite, 7, Painter::Ends::kSquare);
    p.Arc({0, 14}, 72, 310, 360).Stroke(kWhite, 19, Painter::Ends::kSquare);
    p.Polygon({{-5, 0}, {48, -30}, {3, 12}}).Fill(kWhite).Circle({0, 6}, 10).Fill(kWhite);
    Word(p, "REVHOUND", {0, 44}, 40).Fill(kWhite);
}

void Lozenge(Painter& p) {
    p.Polygon({{0, -66}, {95, 0}, {0, 66}, {-95, 0}}).Stroke(kWhite, 7);
    // At the letters' height the diamond is about 138 wide, so a limit of 125 keeps the word
    // inside it.
    Word(p, "TORQ-9", {}, 36, 125).Fill(kWhite);
    for (const float y : {-36.0f, 37.0f}) RegularPolygon(p, {0, y}, 5, 11, 4.5f).Fill(kWhite);
}

void Docks(Painter& p) {
    p.Rect({-94, -56}, {188, 112}, 8).Stroke(kWhite, 7).Rect({-94, 14}, {188, 42}).Fill(kWhite);
    Word(p, "DOCKYARD", {0, -20}, 46, 166, false).Fill(kWhite);
    Word(p, "DRIFT CLUB", {0, 36}, 28, 166, false).Erase();
}

void Sundown(Painter& p) {
    p.Arc({0, 14}, 76, 180, 360).Close().Fill(kWhite);
    // The cuts thin out going up: 6, 4.4 and 2.8 wide.
    for (const float row : {0.0f, 1.0f, 2.0f})
        p.Line({-80, 4 - row * 15}, {80, 4 - row * 15}).EraseStroke(6 - row * 1.6f);
    Word(p, "DUSK RUN", {0, 42}, 42).Fill(kWhite);
}

void Boost(Painter& p) {
    for (const float x : {-62.0f, -18.0f, 26.0f})
        p.Polygon({{x, -58}, {x + 24, -58}, {x + 46, -30}, {x + 24, -2}, {x, -2}, {x + 22, -30}});
    p.Fill(kWhite);
    Word(p, "SPOOLWERK", {0, 26}, 42).Fill(kWhite);
}

void Slogan(Painter& p) {
    Word(p, "LOW", {0, -42}, 84).Stroke(kWhite, 5);
    Word(p, "& LOUD", {0, 30}, 66).Fill(kWhite);
}

// The order is the saved index. The name becomes the sprite's name and may differ from the
// function's, as with "Crew" and Crest.
constexpr Design kLogos[] = {
    {"Sidestreet", Sidestreet}, {"Voltrakt", Voltrakt}, {"Kerbkiss", Kerbkiss},   {"Griplow", Griplow},
    {"Late Shift", LateShift},  {"Crew", Crest},        {"Cog & Clutch", Cog},    {"Aerolume", Winged},
    {"Opposite Lock", Boxed},   {"Slikkoil", OilDrop},  {"Revhound", RevCounter}, {"Torq-9", Lozenge},
    {"Dockyard", Docks},        {"Dusk Run", Sundown},  {"Spoolwerk", Boost},     {"Low & Loud", Slogan},
};

} // namespace

std::span<const Design> Logos() {
    return kLogos;
}

} // namespace sidestreet::content::vinyls
