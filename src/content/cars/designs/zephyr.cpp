/*
 * Describes an open two-seater as one Design. The cabin has only a windscreen frame and a foot,
 * with none of the roof, pillar or side glass numbers that closed bodies give. Round lamps, plate
 * recess and badge share the rear, and a lid is drawn on top of the tail.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A curvy two-seat roadster with its roof left at home.
Design Zephyr() {
    Design d{.plate = "ZEPHYR"};
    d.wheels = {.wheelbase = 2.42, .radius = 0.33, .width = 0.25, .flare = 0.015};
    // Width and edge both dip at z = -0.1, to 0.84 and 0.82, between higher keys near the axles.
    // This gives the waisted, curvy flank.
    d.hull = {.nose = {2.03, 0.66, 2.5, kWedgeNose},
              .tail = {-1.95, 0.52, 2.8, kRoundTail},
              .half_width = {{-1.8, 0.86}, {-1.21, 0.885}, {-0.1, 0.84}, {1.21, 0.885}, {1.8, 0.86}},
              .floor = {{-1.9, 0.26}, {-0.9, 0.16}, {2.0, 0.165}},
              .edge = {{-1.85, 0.83}, {-1.15, 0.9}, {-0.1, 0.82}, {1.1, 0.835}, {1.5, 0.77}, {1.85, 0.65}},
              .spine = {{-1.85, 0.87}, {-1.1, 0.91}, {0.0, 0.86}, {0.55, 0.87}, {1.25, 0.8}, {1.85, 0.64}},
              .inset = {0.06, 0.015, 0.022, 0.008, 0.0, 0.006, 0.05, 0.125}};
    d.cabin = {.roof = Roof::Open,
               .cowl = 0.56,
               .header = {0.0, 1.2},
               .foot = -0.95,
               .front_bow = 0.22,
               .surround = kChrome,
               .upholstery = kLeather};
    d.doors = {0.55, -0.6};

    const Outline head_lamp = Rounded({{0.42, 0.53}, {0.68, 0.545}, {0.73, 0.69}, {0.52, 0.635}}, 0.06);
    const Markings face{
        Fill(Front, head_lamp, kReflector),
        Fill(Front, Disc(0.615, 0.605, 0.034), kWhiteLamp, 2),
        Line(Front, {{0.47, 0.555}, {0.56, 0.552}, {0.665, 0.568}}, 0.012, kWhiteLamp),
        Badge(Front, 0.56),
    };
    const Markings tail{
        PlateRecess(0.34, 0.455, 0.615),
        Badge(Rear, 0.74),
    };
    // Top points are {x, z}. The lid runs from z = -1.2 to -1.77, between the cabin's foot at
    // -0.95 and the tail at -1.95.
    const Markings details{
        Fill(Side, {{0.6, 0.56}, {0.76, 0.56}, {0.79, 0.6}, {0.6, 0.59}}, kChrome),
        ShutLine(Top, {{0.0, -1.2}, {0.52, -1.2}, {0.46, -1.7}, {0.0, -1.77}}),
    };
    // The lamp centres are about 0.18 apart and the radii add up to 0.163, which leaves a gap of
    // roughly 0.017. Larger lamps would touch.
    d.markings = Joined({face, tail, details, RingLamp(Rear, {0.46, 0.7}, 0.078, kTailLamp, kPiano),
                         RingLamp(Rear, {0.64, 0.695}, 0.085, kTailLamp, kPiano)});

    const Outline mouth = Rounded(Centered({{0.33, 0.22}, {0.46, 0.44}}), 0.1, 3);
    d.kit = {.bumper_top = 0.44,
             .rear_bumper_top = 0.43,
             .rear_plate = 0.53,
             .intakes = {Opening(Front, mouth, kHoneycomb, 0.06), Frame(Front, mouth, 0.014, kChrome),
                         Opening(Front, {{0.56, 0.24}, {0.7, 0.24}, {0.73, 0.41}, {0.66, 0.39}}, kVoid, 0.04)},
             .valance = PlainValance(0.64, 0.41),
             .tailpipes = {{0.47, 0.046}}};
    d.stock_rim = 2;
    d.show_color = {0.1, 0.68, 0.88};
    return d;
}

} // namespace sidestreet::content::bodywork
