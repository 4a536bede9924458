/*
 * Draws the pictorial vinyls in white, from hand-placed curves and simple shapes. Symmetrical
 * subjects draw one half or one segment and repeat it through the shared helpers. Details such as
 * eyes, grooves and pips are erased from shapes already filled, so they must follow the fill they
 * cut.
 */
#include "content/art/vinyls/designs.h"
#include "engine/core/random.h"

namespace sidestreet::content::vinyls {
namespace {

void Flames(Painter& p) {
    // One continuous outline that starts and ends at (-100, 0); each flame tip is a sharp joint,
    // such as (42, -58) or (100, -22).
    p.MoveTo({-100, 0}).CurveTo({-100, -50}, {-50, -58}, {-20, -46}).CurveTo({0, -38}, {20, -42}, {42, -58});
    p.CurveTo({26, -28}, {0, -26}, {-24, -30}).CurveTo({-44, -32}, {-44, -14}, {-20, -16});
    p.CurveTo({20, -22}, {50, 4}, {100, -22}).CurveTo({64, 18}, {24, 0}, {-4, 4});
    p.CurveTo({-26, 7}, {-22, 22}, {0, 20}).CurveTo({24, 18}, {44, 34}, {70, 26});
    p.CurveTo({44, 48}, {16, 34}, {-14, 38}).CurveTo({-30, 41}, {-20, 54}, {8, 56});
    p.CurveTo({-50, 68}, {-100, 50}, {-100, 0}).Fill(kWhite);
}

void Fire(Painter& p) {
    const auto tongue = [&] {
        p.MoveTo({0, 96}).CurveTo({-70, 96}, {-84, 24}, {-48, -26}).CurveTo({-44, -8}, {-38, 2}, {-28, 6});
        p.CurveTo({-34, -40}, {-14, -76}, {16, -98})
            .CurveTo({8, -50}, {66, -26}, {66, 34})
            .CurveTo({66, 74}, {36, 96}, {0, 96});
    };
    tongue();
    // The same tongue at 0.45 size becomes the hollow core. Its foot lands at 50 + 96 * 0.45 =
    // 93.2, just above the outer foot at 96. The transform stays in force, so anything added after
    // it would be shrunk too.
    p.Fill(kWhite).Translate({0, 50}).Scale(Vec2{0.45f});
    tongue();
    p.Erase();
}

void Skull(Painter& p) {
    p.Ellipse({0, -24}, {74, 70}).Fill(kWhite).Rect({-42, 20}, {84, 72}, 14).Fill(kWhite);
    Mirrored(p, [&] {
        p.MoveTo({10, -4}).LineTo({54, -28}).CurveTo({64, 20}, {18, 30}, {10, -4}).Erase();
        // The cuts run to 96, past the jaw's edge at 92, so the gaps between the teeth are open at
        // the bottom.
        p.Line({12, 66}, {12, 96}).EraseStroke(6).Line({29, 66}, {29, 96}).EraseStroke(3);
    });
    p.Polygon({{0, 20}, {12, 46}, {-12, 46}}).Erase();
}

void Wing(Painter& p) {
    // Six feathers fan out from one root. The tips move down 27 each time and draw in ever faster,
    // with x at 98, 94.6, 84.4 and so on to 13.
    for (float i = 0; i < 6; ++i)
        Sliver(p, {-96, 40}, {98 - i * i * 3.4f, -70 + i * 27}, 22 - i * 5, 20 - i).Fill(kWhite);
}

void Claws(Painter& p) {
    // The outer two slashes are 17.6 shorter at each end than the middle one.
    for (const float x : {-44.0f, 0.0f, 44.0f})
        Sliver(p, {x + 40, -96 + std::abs(x) * 0.4f}, {x - 40, 96 - std::abs(x) * 0.4f}, -12, 20);
    p.Fill(kWhite);
}

void Tribal(Painter& p) {
    Mirrored(p, [&] {
        Sliver(p, {0, 34}, {100, -32}, -16, 16).Fill(kWhite);
        Sliver(p, {4, 14}, {62, -52}, 20, 13).Fill(kWhite);
        Sliver(p, {24, 30}, {84, 40}, 10, 9).Fill(kWhite);
    });
    Sliver(p, {0, -56}, {0, 66}, 0, 14).Fill(kWhite);
}

void Splat(Painter& p) {
    Rng rng{12};
    p.Circle({}, 42).Fill(kWhite);
    // The random values are drawn anew on each turn, so the thirteen spikes differ. Each spike
    // starts at 30, inside the disc of 42, and so joins it.
    Around(p, 13, [&] {
        const float reach = rng.Range(48.0f, 80.0f), blob = rng.Range(4.0f, 10.0f);
        p.Polygon({{-14, -30}, {-2, -reach}, {2, -reach}, {14, -30}})
            .Fill(kWhite)
            .Circle({0, -reach}, blob)
            .Fill(kWhite);
        p.Circle({rng.Range(10.0f, 18.0f), -rng.Range(66.0f, 92.0f)}, rng.Range(1.5f, 4.5f)).Fill(kWhite);
    });
}

void Drips(Painter& p) {
    Rng rng{15};
    p.Rect({-100, -80}, {200, 36}).Fill(kWhite);
    for (float x = -90; x < 100; x += 30) {
        p.Line({x, -60}, {x, rng.Range(-10.0f, 80.0f)}).Stroke(kWhite, 16);
        // Neighbouring drips 16 wide leave a gap of 14, exactly this circle's width, so the bar's
        // lower edge arches from one drip to the next.
        p.Circle({x + 15, -43}, 7).Erase();
    }
}

void Crown(Painter& p) {
    p.Polygon({{-70, 40}, {-88, -42}, {-40, -4}, {0, -66}, {40, -4}, {88, -42}, {70, 40}})
        .Rect({-70, 50}, {140, 20})
        .Fill(kWhite);
    p.Circle({-87, -46}, 11).Circle({0, -70}, 12).Circle({87, -46}, 11).Fill(kWhite);
}

void Flags(Painter& p) {
    Mirrored(p, [&] {
        p.Save().Translate({0, 36}).Rotate(30).Line({0, 46}, {0, -116}).Stroke(kWhite, 6);
        p.Rect({0, -112}, {52, 52}).Stroke(kWhite, 3);
        for (int i = 0; i < 16; ++i) {
            // Adding the row number shifts every other row by one: i = 0 is drawn but i = 4, the
            // start of the next row, is not.
            if ((i + i / 4) % 2 == 0) p.Rect({i % 4 * 13.0f, -112 + i / 4 * 13.0f}, Vec2{13});
        }
        p.Fill(kWhite).Restore();
    });
}

void Spanners(Painter& p) {
    Mirrored(p, [&] {
        // Erasing wider than the handle leaves 5 clear on each side, so the second, mirrored
        // spanner appears to pass over the first.
        p.Save().Rotate(45).Line({0, -70}, {0, 70}).EraseStroke(30).Line({0, -80}, {0, 80}).Stroke(kWhite, 20);
        p.Circle({0, -88}, 27).Circle({0, 92}, 21).Fill(kWhite);
        p.Rect({-11, -120}, {22, 36}, 6).Circle({0, 92}, 10).Erase().Restore();
    });
}

void Piston(Painter& p) {
    p.Rect({-46, -96}, {92, 84}, 8).Fill(kWhite).Polygon({{-12, -8}, {12, -8}, {18, 50}, {-18, 50}}).Fill(kWhite);
    p.Circle({0, 66}, 32).Fill(kWhite).Circle({0, 66}, 17).Circle({0, -36}, 11).Erase();
    // The grooves run from -50 to 50, past the piston's sides at ±46, so they cut right through.
    p.Line({-50, -81}, {50, -81}).Line({-50, -67}, {50, -67}).EraseStroke(5);
}

void Paw(Painter& p) {
    p.MoveTo({0, -8}).CurveTo({34, -8}, {92, 84}, {26, 82}).CurveTo({8, 76}, {-8, 76}, {-26, 82});
    p.CurveTo({-92, 84}, {-34, -8}, {0, -8}).Fill(kWhite);
    // Two toes on one side become four.
    Mirrored(p, [&] { p.Ellipse({27, -54}, {21, 31}).Ellipse({71, -10}, {19, 27}).Fill(kWhite); });
}

void Teeth(Painter& p) {
    p.MoveTo({-98, -44})
        .CurveTo({-30, -30}, {40, -34}, {96, -56})
        .CurveTo({70, 30}, {-10, 60}, {-98, 46})
        .Stroke(kWhite, 6);
    for (float i = 0; i < 6; ++i) {
        // These follow the mouth's curves by approximation, so change them along with the outline.
        // The upper edge goes from -42 to about -35 in the middle and back; the lower rises from
        // 48.
        const float x = -96 + i * 27, top = -42 + i * (5 - i) * 1.2f, bottom = 48 - i * i * 1.5f;
        p.Polygon({{x, top}, {x + 27, top}, {x + 15, top + 40 - i * 4}});
        // Five lower teeth, set 12 to the right so that they fall between the six upper ones.
        if (i < 5) p.Polygon({{x + 12, bottom}, {x + 39, bottom - i * 3.4f}, {x + 25, bottom - 38 + i * 3}});
    }
    p.Fill(kWhite);
}

void Sights(Painter& p) {
    p.Circle({}, 74).Stroke(kWhite, 10).Circle({}, 10).Fill(kWhite);
    Around(p, 4, [&] { p.Polygon({{-8, -100}, {8, -100}, {0, -26}}).Fill(kWhite); });
}

void Die(Painter& p) {
    // The turn also applies to the corner pips below, which keeps them square with the tilted
    // face.
    p.Rotate(16).Rect({-76, -76}, {152, 152}, 26).Fill(kWhite).Circle({}, 15).Erase();
    Around(p, 4, [&] { p.Circle({40, 40}, 15).Erase(); });
}

void Blossom(Painter& p) {
    Around(p, 5, [&] {
        // Going in to (0, -84) between the two tips makes the notch in the petal.
        p.MoveTo({0, -14}).CurveTo({-52, -50}, {-30, -92}, {-12, -99}).LineTo({0, -84}).LineTo({12, -99});
        p.CurveTo({30, -92}, {52, -50}, {0, -14}).Fill(kWhite).Line({0, -14}, {0, -46}).EraseStroke(4);
    });
}

void Pulse(Painter& p) {
    p.MoveTo({-94, 6}).LineTo({-50, 6}).LineTo({-36, -22}).LineTo({-18, 40}).LineTo({6, -70}).LineTo({28, 62});
    p.LineTo({44, 6}).LineTo({94, 6}).Stroke(kWhite, 9);
}

// The position is the saved index, whatever the order of the functions above.
constexpr Design kPictures[] = {
    {"Flames", Flames},     {"Skull", Skull},     {"Wing", Wing},   {"Claws", Claws}, {"Tribal", Tribal},
    {"Splat", Splat},       {"Fire", Fire},       {"Drips", Drips}, {"Crown", Crown}, {"Flags", Flags},
    {"Spanners", Spanners}, {"Piston", Piston},   {"Paw", Paw},     {"Teeth", Teeth}, {"Sights", Sights},
    {"Die", Die},           {"Blossom", Blossom}, {"Pulse", Pulse},
};

} // namespace

std::span<const Design> Pictures() {
    return kPictures;
}

} // namespace sidestreet::content::vinyls
