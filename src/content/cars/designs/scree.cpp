/*
 * Describes a square-cut body with swollen arches and returns it as one Design. The hull narrows
 * between the axles, and the markings are built in three lists, for front, rear and side, before
 * they are joined with the round lamps. The lamps, the plate and the black panels have to fit one
 * another by their numbers alone, with little room to spare. The kit also replaces the choice of
 * front ends, and extras adds parts beyond hull and cabin.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A boxy rally special: square arches, a roof scoop, mud flaps and a big wing.
Design Scree() {
    Design d{.plate = "SCREE"};
    d.wheels = {
        .wheelbase = 2.52, .radius = 0.34, .width = 0.26, .arch_gap = 0.045, .arch_squareness = 2.6, .flare = 0.06};
    // The half-width is 0.84 between z = -0.5 and 0.5 and swells to 0.885 at 1.26 and -1.26, half
    // the 2.52 wheelbase. A change of wheelbase should move those keys too.
    d.hull = {.nose = {2.03, 0.38, 4.0, kSquareNose},
              .tail = {-1.95, 0.28, 4.6, kCutTail},
              .half_width = {{-1.9, 0.87},
                             {-1.26, 0.885},
                             {-0.8, 0.88},
                             {-0.5, 0.84},
                             {0.5, 0.84},
                             {0.85, 0.88},
                             {1.26, 0.885},
                             {1.9, 0.86}},
              .floor = {{-1.9, 0.29}, {-0.9, 0.21}, {2.0, 0.21}},
              .edge = {{-1.9, 0.96}, {-1.2, 0.96}, {0.6, 0.92}, {1.3, 0.88}, {1.92, 0.78}},
              .spine = {{-1.9, 0.98}, {-1.2, 0.99}, {0.85, 0.96}, {1.4, 0.9}, {1.93, 0.8}},
              .scallop = 0.015,
              .sweep = 0.0};
    d.cabin = {.cowl = 0.9,
               .header = {0.28, 1.385},
               .crest = {-1.1, 1.375},
               .foot = -1.8,
               .roof_arc = 0.025,
               .rear_arc = 0.01,
               .crest_blend = 0.1,
               .front_bow = 0.17,
               .rear_bow = 0.08,
               .tumblehome = 0.35,
               .rear_taper = 0.04,
               .glass_end = {-1.2, -0.88},
               .pillars = {-0.4},
               .upholstery = kRedLeather};
    d.doors = {0.66, -0.42};

    const Markings face{
        Opening(Front, Rounded(Centered({{0.77, 0.565}, {0.77, 0.735}}), 0.025, 1), kSlats, 0.03),
        Badge(Front, 0.65),
        Line(Front, {{0.0, 0.56}, {0.76, 0.56}}, 0.012, kRed),
    };
    // The lamps start at x = 0.42, which leaves the middle of the black panel free. The panel
    // spans 0.71 to 0.88, and kit.rear_plate, 0.795, is exactly halfway.
    const Markings tail{
        Fill(Rear, Centered({{0.81, 0.71}, {0.81, 0.88}}), kPiano),
        Fill(Rear, Rectangle(0.42, 0.8, 0.78, 0.86), kTailLamp, 2),
        Fill(Rear, Rectangle(0.42, 0.73, 0.56, 0.785), kTailLamp, 2),
        Fill(Rear, Rectangle(0.575, 0.73, 0.78, 0.785), kAmberLamp, 2),
    };
    // Side points are {z, height}. These heights, 1.02 to 1.22, lie above the 0.96 of the hull
    // edge here, so the slats sit on the cabin.
    const Markings details{
        Fill(Side, {{-1.32, 1.02}, {-1.5, 1.02}, {-1.16, 1.22}, {-1.08, 1.22}}, kSlats),
    };
    // The larger lamp reaches from 0.65 - 0.08 = 0.57 to 0.73, inside the slatted opening's 0.565
    // to 0.735. A radius above 0.085 would cross its rim.
    d.markings = Joined({face, tail, details, RingLamp(Front, {0.66, 0.65}, 0.08, kWarmLamp, kChrome),
                         RingLamp(Front, {0.48, 0.65}, 0.07, kYellowLamp, kChrome)});

    d.extras = {Extra::RoofScoop, Extra::MudFlaps};
    d.kit = {.bumper_top = 0.48,
             .rear_bumper_top = 0.5,
             .rear_plate = 0.795,
             .intakes = {Opening(Front, Rounded(Centered({{0.42, 0.27}, {0.42, 0.46}}), 0.03, 1), kHoneycomb, 0.06),
                         Opening(Front, Rounded(Rectangle(0.5, 0.27, 0.76, 0.39), 0.02, 1), kHoneycomb),
                         Fill(Front, Rectangle(0.52, 0.43, 0.76, 0.47), kAmberLamp)},
             .valance = Joined(
                 {PlainValance(0.72, 0.44), {Opening(Rear, Rectangle(-0.45, 0.53, 0.45, 0.6), kHoneycomb, 0.03)}}),
             .hood = {Opening(Top, Rectangle(0.36, 1.25, 0.52, 1.55), kSlats, 0.012)},
             .tailpipes = {{0.5, 0.055}},
             .spoiler_on_roof = true,
             .fronts = {FrontKit::Stock, FrontKit::Sport, FrontKit::LampPod, FrontKit::Race},
             .spoilers = {SpoilerKit::Ducktail, SpoilerKit::Visor, SpoilerKit::Wing, SpoilerKit::RaceWing}};
    d.stock_rim = 5;
    d.stock_rim_color = {0.68, 0.52, 0.16};
    d.show_color = {0.08, 0.3, 0.92};
    return d;
}

} // namespace sidestreet::content::bodywork
