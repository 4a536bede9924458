/*
 * Sets out a notchback's shape and trim as data for DesignOf's table, from the wheels and hull up
 * to the lamps and kit. Settings that it leaves out, such as the hull's inset or the cabin's
 * tumblehome, stay at the defaults of Design.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A lean notchback coupé from the drift scene, with slit lamps and a light bar.
Design Corso() {
    Design d{.plate = "CORSO"};
    d.wheels = {.wheelbase = 2.56, .radius = 0.33, .width = 0.255};
    d.hull = {.nose = {2.1, 0.56, 3.0, kWedgeNose},
              .tail = {-2.1, 0.4, 3.8, kCutTail},
              .half_width = {{-1.9, 0.86}, {-1.28, 0.885}, {0.0, 0.865}, {1.28, 0.885}, {1.9, 0.86}},
              .floor = {{-2.05, 0.26}, {-1.0, 0.165}, {2.1, 0.16}},
              .edge = {{-2.05, 0.9}, {-1.3, 0.915}, {0.4, 0.86}, {1.28, 0.82}, {1.65, 0.745}, {1.92, 0.66}},
              .spine = {{-2.05, 0.93}, {-1.4, 0.955}, {0.75, 0.9}, {1.4, 0.825}, {1.92, 0.68}}};
    d.cabin = {.cowl = 0.78,
               .header = {0.02, 1.26},
               .crest = {-0.86, 1.26},
               .foot = -1.62,
               .glass_end = {-1.16, -0.72},
               .pillars = {-0.52},
               .upholstery = kRedLeather};
    d.doors = {0.7, -0.55};

    const Outline head_lamp{{0.37, 0.535}, {0.76, 0.56}, {0.78, 0.665}, {0.42, 0.615}};
    const Markings face{
        Fill(Front, Rounded(head_lamp, 0.02, 1), kReflector),
        Line(Front, {{0.41, 0.555}, {0.735, 0.58}, {0.75, 0.635}}, 0.016, kWhiteLamp),
        Fill(Front, Disc(0.54, 0.6, 0.02, 8), kWhiteLamp, 2),
        Fill(Front, Disc(0.64, 0.612, 0.022, 8), kWhiteLamp, 2),
        Opening(Front, Centered({{0.3, 0.525}, {0.35, 0.58}}), kHoneycomb, 0.04),
        Badge(Front, 0.552),
    };
    // The recess takes the height from 0.48 to 0.645, under the panel's lower edge at 0.685. The
    // reverse lens stops at x 0.4 and the lower lamp starts at 0.42, so the two do not overlap.
    const Markings tail{
        Fill(Rear, Rounded(Centered({{0.8, 0.685}, {0.8, 0.825}}), 0.03, 1), kPiano),
        Line(Rear, {{0.0, 0.79}, {0.77, 0.79}}, 0.03, kTailLamp),
        Line(Rear, {{0.42, 0.73}, {0.77, 0.73}}, 0.04, kTailLamp),
        Line(Rear, {{0.27, 0.73}, {0.4, 0.73}}, 0.03, kReverseLens),
        Badge(Rear, 0.73),
        PlateRecess(0.4, 0.48, 0.645),
    };
    d.markings = Joined({face, tail});

    // rear_plate matches the middle of the recess, (0.48 + 0.645) / 2 = 0.5625. The valance ends
    // at 0.42 and its reflectors reach from 0.445 to 0.467, which still fits under the recess. The
    // tailpipe at x 0.54 clears the outer rib at 0.3.
    d.kit = {
        .bumper_top = 0.44,
        .rear_bumper_top = 0.44,
        .rear_plate = 0.56,
        .intakes = {Opening(Front, Rounded(Centered({{0.38, 0.22}, {0.44, 0.39}}), 0.04), kHoneycomb, 0.06),
                    Opening(Front, Rounded({{0.5, 0.22}, {0.75, 0.23}, {0.76, 0.34}, {0.53, 0.34}}, 0.02, 1), kSlats),
                    Fill(Front, Rectangle(0.55, 0.385, 0.76, 0.415), kAmberLamp)},
        .valance = PlainValance(0.7, 0.42),
        .tailpipes = {{0.54, 0.054}}};
    d.stock_rim = 1;
    d.show_color = {0.9, 0.08, 0.08};
    return d;
}

} // namespace sidestreet::content::bodywork
