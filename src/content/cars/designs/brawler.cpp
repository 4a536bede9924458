/*
 * Fills in the measurements of a long-hooded fastback and returns them as one value, which
 * DesignOf builds once and keeps. The grille and the tail panel are named outlines because each is
 * used twice, so that the chrome frame follows the same edge as the surface it trims. The markings
 * are joined into one list, while the kit holds the pieces round the bumpers, the hood and the
 * tailpipes.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A fastback muscle car: a long flat hood, a scowl of a grille and heavy haunches.
Design Brawler() {
    Design d{.plate = "BRAWLER"};
    d.wheels = {.wheelbase = 2.78, .radius = 0.355, .width = 0.3};
    d.hull = {.nose = {2.27, 0.34, 4.5, kSharkNose},
              .tail = {-2.33, 0.28, 5.0, kCutTail},
              .half_width = {{-2.3, 0.89}, {-1.39, 0.945}, {-0.2, 0.9}, {1.39, 0.945}, {2.2, 0.91}},
              .floor = {{-2.3, 0.33}, {-1.0, 0.18}, {1.4, 0.18}, {2.25, 0.21}},
              .edge = {{-2.3, 0.95}, {-1.25, 0.985}, {-0.45, 0.915}, {0.6, 0.92}, {1.4, 0.905}, {2.2, 0.83}},
              .spine = {{-2.3, 0.97}, {-1.6, 0.99}, {0.65, 0.96}, {1.5, 0.93}, {2.2, 0.85}},
              .hood_ridge = 0.035,
              .inset = {0.07, 0.03, 0.025, 0.012, 0.006, 0.0, 0.03, 0.085},
              .scallop = 0.03,
              .sweep = 0.05};
    // The roof is level from the header to the crest at z -0.85, then falls to the foot at -1.95.
    // That slope is 1.1 m long and ends just 0.38 short of the tail, which makes the fastback.
    d.cabin = {.cowl = 0.66,
               .header = {0.06, 1.29},
               .crest = {-0.85, 1.29},
               .foot = -1.95,
               .roof_arc = 0.025,
               .crest_blend = 0.22,
               .front_bow = 0.18,
               .rear_bow = 0.08,
               .tumblehome = 0.42,
               .rear_taper = 0.13,
               .glass_end = {-1.05, -0.68},
               .glass_kick = 0.08,
               .surround = kChrome};
    d.doors = {0.6, -0.66};

    const Outline grille = Rounded(Centered({{0.82, 0.555}, {0.84, 0.755}}), 0.04, 1);
    const Outline tail_panel = Rounded(Centered({{0.8, 0.68}, {0.82, 0.89}}), 0.03, 1);
    const Markings face{
        Opening(Front, grille, kHoneycomb, 0.06, kVoid),
        Frame(Front, grille, 0.016, kChrome),
        Badge(Front, 0.655),
    };
    // Three lamps, each 0.14 wide, stand 0.025 apart. The last ends at x 0.77, inside the panel's
    // 0.8, and the closing 2 puts them over the panel.
    const Markings tail{
        Fill(Rear, tail_panel, kPiano),
        Frame(Rear, tail_panel, 0.012, kChrome),
        Badge(Rear, 0.785),
        Fill(Rear, Rounded(Rectangle(0.3, 0.735, 0.44, 0.84), 0.015, 1), kTailLamp, 2),
        Fill(Rear, Rounded(Rectangle(0.465, 0.735, 0.605, 0.84), 0.015, 1), kTailLamp, 2),
        Fill(Rear, Rounded(Rectangle(0.63, 0.735, 0.77, 0.84), 0.015, 1), kTailLamp, 2),
    };
    const Markings details{
        Opening(Side, {{-0.86, 0.5}, {-0.74, 0.53}, {-0.76, 0.7}, {-0.92, 0.72}}, kSlats, 0.025),
    };
    // Both lamps sit at 0.655, halfway up the grille's 0.555 to 0.755. They span x 0.632 to 0.788
    // and 0.465 to 0.605, so they stay inside the grille with 0.027 between them.
    d.markings = Joined({face, tail, details, RingLamp(Front, {0.71, 0.655}, 0.078, kWarmLamp),
                         RingLamp(Front, {0.535, 0.655}, 0.07, kWarmLamp)});

    d.kit = {.bumper_top = 0.46,
             .rear_bumper_top = 0.48,
             .rear_plate = 0.555,
             .intakes = {Line(Front, {{0.0, 0.495}, {0.9, 0.495}}, 0.05, kChrome, 8),
                         Opening(Front, Rounded(Centered({{0.5, 0.27}, {0.54, 0.4}}), 0.03, 1), kSlats),
                         Fill(Front, Disc(0.68, 0.34, 0.04), kAmberLamp)},
             .valance = {Line(Rear, {{0.24, 0.58}, {0.88, 0.58}}, 0.06, kChrome, 8),
                         Fill(Rear, Centered({{0.78, 0.2}, {0.74, 0.45}}), kPlastic)},
             .hood = {Opening(Top, {{0.08, 1.35}, {0.24, 1.35}, {0.24, 1.65}, {0.12, 1.65}}, kSlats, 0.02)},
             .tailpipes = {{0.5, 0.042}, {0.6, 0.042}},
             .hoods = {HoodKit::Stock, HoodKit::Extractor, HoodKit::Scoop, HoodKit::Blower}};
    d.stock_rim = 6;
    d.stock_rim_color = Vec3{0.36};
    d.show_color = {0.46, 0.12, 0.72};
    return d;
}

} // namespace sidestreet::content::bodywork
