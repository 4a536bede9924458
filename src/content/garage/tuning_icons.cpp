/*
 * Paints the icons for performance parts and body-part groups in code and hands them out by name.
 * MakeIcons pairs each name with a drawing function and runs each one on a painter scaled to the
 * 100 by 100 grid. TuningIcon keeps the finished map for the life of the program. The body-part
 * drawings share Profile, which paints the car and can light up a part of it. Order matters inside
 * a drawing, since erasing removes whatever was painted there before.
 */
#include "content/garage/tuning_icons.h"

#include <map>
#include <string>

#include "content/art/painter.h"
#include "content/art/theme.h"

namespace sidestreet::content {
namespace {

// Each is drawn on a grid of 100 by 100: white, with the part that matters in the accent colour.
constexpr int kSide = 320; // a won prize shows it at about this size
constexpr Vec2 kMiddle{50, 50};
constexpr Color kHot = theme::kAccent;
constexpr Color kFaint = Color::Grey(1, 0.8f);

// y grows downward on the grid, so 0 degrees points right, 90 down and -90 up.
Vec2 Polar(Vec2 center, float radius, float degrees) {
    return center + radius * Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

void Engine(Painter& p) {
    p.Polygon({{22, 38}, {32, 38}, {38, 30}, {64, 30}, {70, 40}, {78, 40}, {78, 78}, {42, 78}, {34, 69}, {22, 69}})
        .Fill(kWhite);
    p.Line({38, 20}, {64, 20}).Line({51, 20}, {51, 31}).Line({10, 42}, {10, 66}).Line({10, 54}, {23, 54});
    p.Stroke(kWhite, 6);
    p.Rect({77, 51}, {8, 14}).Rect({83, 42}, {10, 33}, 3).Fill(kWhite);
    p.Polygon({{57, 36}, {42, 57}, {52, 57}, {49, 73}, {66, 50}, {55, 50}}).Fill(kHot);
}

void Turbo(Painter& p) {
    constexpr Vec2 kHub{44, 54};
    p.Circle(kHub, 35).Fill(kWhite);
    p.Rect({44, 19}, {42, 21}).Rect({84, 14}, {8, 31}, 2).Fill(kWhite);
    // Hollows the housing before the blades go in, or it would wipe them out. They reach 19 from
    // the hub, and 21 with half their stroke, inside the cleared 24.
    p.Circle(kHub, 24).Erase();
    for (float turn = 0; turn < 360; turn += 45) {
        p.MoveTo(Polar(kHub, 7, turn));
        p.CurveTo(Polar(kHub, 13, turn), Polar(kHub, 17, turn + 14), Polar(kHub, 19, turn + 32)).Stroke(kHot, 4);
    }
    p.Circle(kHub, 6).Fill(kWhite);
}

void Exhaust(Painter& p) {
    p.MoveTo({7, 78}).CurveTo({7, 56}, {10, 52}, {24, 52}).Stroke(kWhite, 8);
    p.Rect({20, 33}, {40, 38}, 10).Fill(kWhite);
    p.Line({32, 33}, {32, 71}).Line({48, 33}, {48, 71}).EraseStroke(2.5f);
    for (const float y : {43.0f, 61.0f}) {
        p.Rect({58, y - 5.5f}, {14, 11}, 1).Fill(kWhite);
        p.MoveTo({75, y}).CurveTo({75, y - 11}, {88, y - 5}, {98, y}).CurveTo({88, y + 5}, {75, y + 11}, {75, y});
        p.Fill(kHot);
    }
}

void Nitro(Painter& p) {
    // Turns the bottle about the middle of the grid; a bare Rotate would swing it round the corner
    // at {0, 0}.
    p.Translate(kMiddle).Rotate(35).Translate(-kMiddle);
    // The second rectangle covers the lowest 24 of the first, from 70 to 94, so the bottle has
    // round shoulders but a nearly square base.
    p.Rect({33, 24}, {34, 70}, 15).Rect({33, 70}, {34, 24}, 5).Rect({45, 11}, {10, 16}).Fill(kWhite);
    p.Line({40, 9}, {60, 9}).Line({54, 18}, {64, 18}).Stroke(kWhite, 5);
    p.Rect({33, 46}, {34, 30}).Fill(kHot);
    p.Text("N", {50, 61}, {.size = 28, .italic = true});
}

void Brakes(Painter& p) {
    constexpr Vec2 kHub{47, 53};
    p.Circle(kHub, 37).Fill(kWhite);
    p.Circle(kHub, 16).EraseStroke(2.5f).Circle(kHub, 6).Erase();
    for (float turn = 0; turn < 360; turn += 30) p.Circle(Polar(kHub, 27, turn), 2.3f).Erase();
    // Clears a band wider than the caliper painted next: 21 to 47 from the hub against 24.5 to
    // 43.5. The 3.5 left on either side sets the caliper apart from the disc, and the holes
    // beneath it disappear.
    p.Arc(kHub, 34, -76, -8).EraseStroke(26);
    p.Arc(kHub, 34, -76, -8).Stroke(kHot, 19);
}

void Tyres(Painter& p) {
    p.Circle(kMiddle, 35).Stroke(kWhite, 15);
    for (float turn = 0; turn < 360; turn += 18) {
        p.Line(Polar(kMiddle, 37, turn), Polar(kMiddle, 44, turn + 6)).EraseStroke(2.5f);
    }
    // Five spokes, the first pointing straight up. They are only added to the path here; the rim's
    // Stroke below draws them together with the circle.
    for (float turn = -90; turn < 270; turn += 72) p.Line(kMiddle, Polar(kMiddle, 21, turn));
    p.Circle(kMiddle, 22).Stroke(kHot, 4.5f);
    p.Circle(kMiddle, 6).Fill(kWhite);
}

void Weight(Painter& p) {
    p.Circle({50, 22}, 10).Stroke(kWhite, 6);
    p.Polygon({{27, 33}, {73, 33}, {86, 87}, {14, 87}}).Fill(kWhite);
    p.Polygon({{43, 43}, {57, 43}, {57, 60}, {68, 60}, {50, 80}, {32, 60}, {43, 60}}).Fill(kHot);
}

// Teeth are lines from the centre to just past the rim, and the disc then covers their inner ends.
// The hole comes last and clears all that lies under it, so a cog must not be placed with its hole
// over another drawing.
void Cog(Painter& p, Vec2 center, float radius, int teeth, Color color) {
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const float turn = 360.0f * static_cast<float>(tooth) / static_cast<float>(teeth);
        p.Line(center, Polar(center, radius + 2, turn)).Stroke(color, 9, Painter::Ends::kSquare);
    }
    p.Circle(center, radius).Fill(color);
    p.Circle(center, radius * 0.45f).Erase();
}

void Gearbox(Painter& p) {
    Cog(p, {38, 60}, 25, 10, kWhite);
    Cog(p, {75, 28}, 14, 7, kHot);
}

constexpr Vec2 kFrontHub{25, 63};
constexpr Vec2 kRearHub{76, 63};

/// A coupé facing left, with the part inside `lit` picked out.
void Profile(Painter& p, std::initializer_list<Vec2> lit = {}) {
    // Filling uses up the path, so the outline is a function that can be traced again for the lit
    // part.
    const auto outline = [&]() -> Painter& {
        p.MoveTo({2, 66}).LineTo({3, 53}).CurveTo({10, 47}, {22, 45}, {33, 44}).LineTo({45, 32});
        return p.CurveTo({56, 29}, {68, 30}, {84, 43}).LineTo({97, 45}).LineTo({98, 66}).Close();
    };
    outline().Fill(kFaint);
    if (lit.size() > 0) {
        // The clip keeps the accent fill inside `lit`, and Restore lifts it before the window and
        // wheels are cut.
        p.Save().Polygon(lit).Clip();
        outline().Fill(kHot).Restore();
    }
    p.Polygon({{39, 44}, {47, 35}, {62, 34.5f}, {75, 43}}).Erase();
    // Wheel arches are cut after the lighting, so they bite into a lit part too. The wheel reaches
    // 6.5 + 2.25 = 8.75 from its hub, which leaves a gap of 2.25 to the arch.
    for (const Vec2& hub : {kFrontHub, kRearHub}) p.Circle(hub, 11).Erase().Circle(hub, 6.5f).Stroke(kWhite, 4.5f);
}

void FrontBumper(Painter& p) {
    Profile(p, {{0, 40}, {17, 40}, {17, 70}, {0, 70}});
    // The outline ends at y = 66 and this stroke covers 66.5 to 69.5, so the lip shows just below
    // the body.
    p.Line({1.5f, 68}, {13, 68}).Stroke(kHot, 3);
}

void RearBumper(Painter& p) {
    Profile(p, {{84, 49}, {100, 49}, {100, 70}, {84, 70}});
    p.Line({88, 68}, {98.5f, 68}).Stroke(kHot, 3);
}

void Hood(Painter& p) {
    Profile(p);
    p.MoveTo({5, 36}).CurveTo({14, 34}, {24, 38}, {33, 44}).Stroke(kHot, 6);
}

void Spoiler(Painter& p) {
    Profile(p);
    p.Line({89, 44}, {91, 35}).Stroke(kHot, 4);
    p.Line({81, 34}, {97, 31}).Stroke(kHot, 5.5f);
}

void Fenders(Painter& p) {
    Profile(p);
    // With y downward, 180 to 360 degrees is the upper half; the arc runs 5 degrees further at
    // both ends. Its stroke covers 11 to 17 from the hub, so it starts where the cut arch ends.
    for (const Vec2& hub : {kFrontHub, kRearHub}) p.Arc(hub, 14, 175, 365).Stroke(kHot, 6);
}

std::map<std::string, Sprite, std::less<>> MakeIcons() {
    constexpr std::pair<const char*, void (*)(Painter&)> kDrawings[] = {
        {"Engine", Engine},
        {"Turbo", Turbo},
        {"Exhaust", Exhaust},
        {"Nitro", Nitro},
        {"Brakes", Brakes},
        {"Tyres", Tyres},
        {"Weight", Weight},
        {"Gearbox", Gearbox},
        {"Front Bumper", FrontBumper},
        {"Rear Bumper", RearBumper},
        {"Hood", Hood},
        {"Spoiler", Spoiler},
        {"Fenders", Fenders},
    };
    std::map<std::string, Sprite, std::less<>> icons;
    for (const auto& drawing : kDrawings) {
        // The scale is 320 / 100 = 3.2, so grid point {50, 50} lands on pixel {160, 160}.
        icons[drawing.first] = PaintSprite(drawing.first, kSide, kSide, [draw = drawing.second](Painter& painter) {
            draw(painter.Scale(Vec2{kSide / 100.0f}));
        });
    }
    return icons;
}

} // namespace

// The first call paints the whole set, and later calls only look up. Names must match the table
// exactly, including case and spaces.
Sprite TuningIcon(std::string_view name) {
    static const auto icons = MakeIcons();
    return icons.at(std::string(name));
}

} // namespace sidestreet::content
