/*
 * Sets out a long body as numbers: wheels, hull and cabin fix the shape, the outlines of grille
 * and lamps feed the markings, and the kit adds bumper heights, intakes and the valance. Some
 * marks are placed against the numbers of others. The chrome strip and the shut line at the rear
 * end on the tail lamp, so a change to that lamp means checking both.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A long sports saloon with a proud grille and bright window frames.
Design Regent() {
    Design d{.plate = "REGENT"};
    d.wheels = {.wheelbase = 2.8, .radius = 0.345, .width = 0.26};
    d.hull = {.nose = {2.17, 0.46, 3.3, kSquareNose},
              .tail = {-2.33, 0.48, 3.3, kCutTail},
              .half_width = {{-2.1, 0.875}, {-1.4, 0.91}, {0.0, 0.895}, {1.4, 0.91}, {2.0, 0.89}},
              .floor = {{-2.3, 0.28}, {-1.0, 0.18}, {2.1, 0.18}},
              .edge = {{-2.3, 0.95}, {-1.5, 0.98}, {0.6, 0.93}, {1.4, 0.885}, {2.05, 0.775}},
              .spine = {{-2.3, 0.99}, {-1.7, 1.02}, {0.9, 0.98}, {1.5, 0.925}, {2.07, 0.8}},
              .hood_ridge = 0.02};
    // The foot at z = -1.83 leaves 0.5 of hull behind the cabin, since the tail is at -2.33. That
    // stretch is the boot.
    d.cabin = {.cowl = 0.92,
               .header = {0.18, 1.385},
               .crest = {-1.08, 1.37},
               .foot = -1.83,
               .roof_arc = 0.05,
               .crest_blend = 0.24,
               .tumblehome = 0.38,
               .glass_end = {-1.42, -1.02},
               .glass_kick = 0.09,
               .pillars = {-0.27, -1.0},
               .surround = kChrome,
               .upholstery = kLeather};
    // Three z values, front to back, bound two doors in a row: 0.78 to -0.27 and -0.27 to -1.12.
    d.doors = {0.78, -0.27, -1.12};

    const Outline grille = Rounded(Centered({{0.3, 0.5}, {0.39, 0.62}, {0.36, 0.735}}), 0.035);
    const Outline head_lamp{{0.45, 0.62}, {0.78, 0.615}, {0.82, 0.74}, {0.43, 0.715}};
    const Outline tail_lamp{{0.3, 0.8}, {0.55, 0.745}, {0.8, 0.745}, {0.81, 0.875}, {0.3, 0.87}};
    const Markings face{
        Opening(Front, grille, kBrightSlats, 0.03),
        Frame(Front, grille, 0.022, kChrome),
        Badge(Front, 0.62),
        Fill(Front, Rounded(head_lamp, 0.02, 1), kReflector),
        Line(Front, {{0.475, 0.7}, {0.49, 0.645}, {0.6, 0.645}}, 0.018, kWhiteLamp),
        Line(Front, {{0.635, 0.71}, {0.65, 0.645}, {0.77, 0.645}}, 0.018, kWhiteLamp),
        Fill(Front, Disc(0.555, 0.685, 0.02, 8), kWhiteLamp, 2),
        Fill(Front, Disc(0.715, 0.69, 0.022, 8), kWhiteLamp, 2),
    };
    // The chrome strip stops at x = 0.3, the inner edge of tail_lamp, between its corners at 0.8
    // and 0.87. The shut line ends exactly on the lamp's corner at {0.55, 0.745}.
    const Markings tail{
        Fill(Rear, tail_lamp, kRedLens),
        Line(Rear, {{0.33, 0.845}, {0.785, 0.85}}, 0.022, kTailLamp),
        Line(Rear, {{0.4, 0.805}, {0.56, 0.775}, {0.785, 0.775}}, 0.024, kTailLamp),
        Line(Rear, {{0.0, 0.85}, {0.3, 0.85}}, 0.018, kChrome),
        Badge(Rear, 0.85),
        PlateRecess(0.34, 0.63, 0.785),
        ShutLine(Rear, {{0.0, 0.6}, {0.45, 0.6}, {0.55, 0.745}}),
    };
    d.markings = Joined({face, tail});

    // PlainValance returns a list, so the single chrome line needs braces of its own before Joined
    // can merge the two.
    d.kit = {.bumper_top = 0.44,
             .rear_bumper_top = 0.47,
             .rear_plate = 0.71,
             .intakes = {Opening(Front, Rounded(Centered({{0.46, 0.23}, {0.36, 0.38}}), 0.03, 1), kHoneycomb),
                         Opening(Front, Rounded({{0.55, 0.24}, {0.8, 0.24}, {0.8, 0.46}, {0.52, 0.38}}, 0.03, 1),
                                 kHoneycomb),
                         Line(Front, {{0.54, 0.33}, {0.8, 0.35}}, 0.016, kChrome)},
             .valance = Joined({PlainValance(0.7, 0.46), {Line(Rear, {{0.0, 0.425}, {0.66, 0.425}}, 0.012, kChrome)}}),
             .tailpipes = {{0.55, 0.036, 2.2}}};
    d.stock_rim = 3;

    d.show_color = {0.08, 0.2, 0.62};
    return d;
}

} // namespace sidestreet::content::bodywork
