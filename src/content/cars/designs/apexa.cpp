/*
 * Describes one body as plain data: wheels, hull, cabin, doors, markings, kit and stock colours,
 * which DesignOf holds in its table. Lengths are in metres, with z running forward from the middle
 * of the wheelbase. Markings on the ends take x and height, those on the side z and height, and
 * those on top x and z.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A mid-engined wedge: low, wide, with a glass canopy and gaping flanks.
Design Apexa() {
    Design d{.plate = "APEXA"};
    d.wheels = {.wheelbase = 2.7, .radius = 0.35, .width = 0.31, .arch_gap = 0.028, .flare = 0.012};
    // The profiles are keyed by z. The axles lie at 2.7 / 2 = 1.35 either way, where half_width
    // swells to 0.99 from a waist of 0.92. At z 1.7 the spine is 0.07 below the edge, so the
    // fenders stand above the hood.
    d.hull = {.nose = {2.3, 0.72, 2.6, kWedgeNose},
              .tail = {-2.12, 0.36, 4.0, kCutTail},
              .half_width = {{-2.05, 0.95}, {-1.35, 0.99}, {0.1, 0.92}, {1.35, 0.99}, {2.0, 0.95}},
              .floor = {{-2.1, 0.27}, {-1.0, 0.135}, {2.2, 0.145}},
              .edge = {{-2.1, 0.89}, {-1.3, 0.94}, {0.45, 0.785}, {1.3, 0.82}, {1.7, 0.73}, {2.12, 0.52}},
              .spine = {{-2.1, 0.9}, {-1.4, 0.94}, {0.4, 0.82}, {1.2, 0.785}, {1.7, 0.66}, {2.12, 0.5}},
              .hood_ridge = -0.015,
              .inset = {0.03, 0.005, 0.025, 0.015, 0.005, 0.0, 0.05, 0.13},
              .scallop = 0.08,
              .sweep = 0.2};
    // The windscreen climbs from z 1.2, where the spine is 0.785 high, to the header at z 0.24 and
    // 1.165: 0.38 up over 0.96, or about 22 degrees.
    d.cabin = {.cowl = 1.2,
               .header = {0.24, 1.165},
               .crest = {-0.55, 1.18},
               .foot = -1.9,
               .roof_arc = 0.03,
               .rear_arc = 0.015,
               .front_bow = 0.42,
               .rear_bow = 0.08,
               .tumblehome = 0.55,
               .ledge = 0.03,
               .rear_taper = 0.26,
               .glass_end = {-0.72, -0.62},
               .glass_kick = 0.05,
               .front_pillar_finish = kPiano,
               .upholstery = kRedLeather};
    d.doors = {0.78, -0.36};

    const Markings face{
        Fill(Front, {{0.5, 0.46}, {0.76, 0.5}, {0.85, 0.68}, {0.68, 0.62}}, kReflector),
        Line(Front, {{0.56, 0.485}, {0.745, 0.52}, {0.815, 0.65}}, 0.014, kWhiteLamp),
        Line(Front, {{0.65, 0.56}, {0.745, 0.52}}, 0.014, kWhiteLamp),
        Badge(Front, 0.47),
    };
    const Markings tail{
        Opening(Rear, Centered({{0.74, 0.6}, {0.87, 0.72}, {0.86, 0.83}}), kHoneycomb, 0.04, kPiano),
        Line(Rear, {{0.12, 0.8}, {0.83, 0.8}}, 0.022, kTailLamp),
        Line(Rear, {{0.42, 0.79}, {0.48, 0.72}, {0.56, 0.72}}, 0.022, kTailLamp),
        Line(Rear, {{0.6, 0.79}, {0.66, 0.72}, {0.8, 0.72}}, 0.022, kTailLamp),
        Badge(Rear, 0.8),
    };
    // The flank intake has to fit between the door, which ends at z -0.36, and the rear arch,
    // which starts near -1.35 + 0.35 + 0.028 = -0.97. Moving the door or the axle means moving it
    // too.
    const Markings details{
        Opening(Side, {{-0.86, 0.36}, {-0.62, 0.36}, {-0.42, 0.68}, {-0.9, 0.75}}, kHoneycomb, 0.07, kPiano),
        Line(Top, {{0.0, -1.0}, {0.36, -0.95}}, 0.06, kPiano, 4),
        Line(Top, {{0.0, -1.2}, {0.36, -1.15}}, 0.06, kPiano, 4),
        Line(Top, {{0.0, -1.4}, {0.36, -1.35}}, 0.06, kPiano, 4),
    };
    d.markings = Joined({face, tail, details});

    d.kit = {
        .bumper_top = 0.37,
        .rear_bumper_top = 0.5,
        .rear_plate = 0.67,
        .intakes = {Opening(Front, Centered({{0.36, 0.18}, {0.26, 0.3}}), kHoneycomb, 0.06),
                    Opening(Front, {{0.44, 0.18}, {0.83, 0.18}, {0.85, 0.42}, {0.36, 0.32}}, kHoneycomb, 0.08, kPiano)},
        .valance = {Opening(Rear, Centered({{0.86, 0.15}, {0.8, 0.42}, {0.5, 0.52}}), kCarbon, 0.04)},
        .tailpipes = {{0.3, 0.05, 1.7}},
        .spoilers = {SpoilerKit::Wing, SpoilerKit::Lip, SpoilerKit::Ducktail, SpoilerKit::RaceWing}};
    d.stock_rim = 11;
    d.stock_rim_color = {0.62, 0.46, 0.26};
    d.show_color = {0.5, 0.9, 0.06};
    return d;
}

} // namespace sidestreet::content::bodywork
