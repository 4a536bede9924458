/*
 * Describes a long-nosed body whose proportions come from a cabin placed well behind the front
 * wheels. The hull is broadest at the axles, and vents, lamps and chrome are then set around the
 * doors, wheels and plate by matching numbers. The upper face carries no grille. That opening
 * belongs to the kit's intakes, so its outline is declared only after the markings are joined.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A grand tourer: an endless hood, a cabin set far back and a tail that tapers away.
Design Solenne() {
    Design d{.plate = "SOLENNE"};
    d.wheels = {.wheelbase = 2.78, .radius = 0.36, .width = 0.29, .flare = 0.012};
    // The widest keys, 0.96 at z = 1.39 and -1.39, are half the 2.78 wheelbase from the middle, so
    // the hips follow the wheels only while both numbers change together.
    d.hull = {.nose = {2.28, 0.7, 2.7, kWedgeNose},
              .tail = {-2.24, 0.55, 3.0, kCutTail},
              .half_width = {{-2.1, 0.91}, {-1.39, 0.96}, {-0.1, 0.9}, {1.39, 0.96}, {2.0, 0.92}},
              .floor = {{-2.2, 0.28}, {-1.0, 0.15}, {2.2, 0.15}},
              .edge = {{-2.2, 0.9}, {-1.35, 0.97}, {-0.2, 0.89}, {1.25, 0.885}, {1.7, 0.81}, {2.1, 0.66}},
              .spine = {{-2.2, 0.94}, {-1.6, 0.98}, {0.5, 0.935}, {1.4, 0.86}, {2.1, 0.67}},
              .hood_ridge = 0.022,
              .inset = {0.05, 0.012, 0.022, 0.01, 0.002, 0.0, 0.05, 0.135},
              .scallop = 0.05};
    // With the cowl at 0.56 and the nose at 2.28 the hood is 1.72 long. Behind the crest the roof
    // takes 1.03 of length, from -0.95 to -1.98, to reach its foot.
    d.cabin = {.cowl = 0.56,
               .header = {-0.22, 1.27},
               .crest = {-0.95, 1.27},
               .foot = -1.98,
               .roof_arc = 0.03,
               .rear_arc = 0.04,
               .crest_blend = 0.22,
               .front_bow = 0.28,
               .rear_bow = 0.16,
               .tumblehome = 0.5,
               .rear_taper = 0.14,
               .glass_end = {-1.35, -1.05},
               .glass_kick = 0.07,
               .pillars = {-0.8},
               .surround = kChrome,
               .upholstery = kLeather};
    d.doors = {0.45, -0.78};

    const Outline head_lamp = Rounded({{0.5, 0.55}, {0.74, 0.575}, {0.8, 0.74}, {0.58, 0.665}}, 0.05);
    const Markings face{
        Fill(Front, head_lamp, kReflector),
        Line(Front, {{0.55, 0.575}, {0.72, 0.595}, {0.765, 0.7}}, 0.014, kWhiteLamp),
        Fill(Front, Disc(0.65, 0.635, 0.026, 8), kWhiteLamp, 2),
        Badge(Front, 0.59),
    };
    // The lit strip, 0.024 wide, follows nearly the same path as the 0.06 black one, so a dark
    // border shows on both sides. Shift one path and the other has to follow.
    const Markings tail{
        Line(Rear, {{0.0, 0.84}, {0.5, 0.83}, {0.83, 0.79}}, 0.06, kPiano, 1),
        Fill(Rear, {{0.45, 0.802}, {0.585, 0.72}, {0.835, 0.71}, {0.83, 0.765}}, kPiano),
        Line(Rear, {{0.0, 0.845}, {0.5, 0.835}, {0.82, 0.795}}, 0.024, kTailLamp),
        Line(Rear, {{0.5, 0.8}, {0.6, 0.745}, {0.82, 0.735}}, 0.028, kTailLamp),
        Badge(Rear, 0.76),
        PlateRecess(0.44, 0.525, 0.69),
    };
    // The vent fits between the door line at z = 0.45 and the front tyre, whose rear edge is near
    // 1.39 - 0.36 = 1.03. It runs from 0.52 to 0.92.
    const Markings details{
        Opening(Side, {{0.52, 0.62}, {0.86, 0.55}, {0.92, 0.68}, {0.52, 0.66}}, kHoneycomb, 0.025),
        Line(Side, {{0.3, 0.645}, {0.9, 0.635}}, 0.014, kChrome, 3),
    };
    d.markings = Joined({face, tail, details});

    const Outline grille = Rounded(Centered({{0.42, 0.22}, {0.55, 0.38}, {0.36, 0.5}}), 0.06);
    // Opening and Frame take the same grille outline, so the chrome stays on the rim of the slats
    // when the outline changes.
    d.kit = {.bumper_top = 0.47,
             .rear_bumper_top = 0.47,
             .rear_plate = 0.6,
             .intakes = {Opening(Front, grille, kBrightSlats, 0.04), Frame(Front, grille, 0.018, kChrome),
                         Opening(Front, {{0.58, 0.21}, {0.79, 0.21}, {0.8, 0.38}, {0.67, 0.33}}, kHoneycomb)},
             .valance = {Opening(Rear, Centered({{0.78, 0.15}, {0.7, 0.43}, {0.6, 0.47}}), kCarbon, 0.02),
                         Opening(Rear, {{0.74, 0.48}, {0.83, 0.44}, {0.85, 0.65}, {0.8, 0.63}}, kHoneycomb, 0.03)},
             .hood = {Opening(Top, {{0.44, 1.05}, {0.52, 1.0}, {0.48, 1.45}, {0.44, 1.5}}, kHoneycomb, 0.015)},
             .tailpipes = {{0.46, 0.043}, {0.565, 0.043}}};
    d.stock_rim = 7;

    d.show_color = {0.62, 0.03, 0.14};
    return d;
}

} // namespace sidestreet::content::bodywork
