/*
 * Describes an estate body whose roof runs almost to the tail, with two doors in a row and rails
 * as an extra. The front and rear markings are listed apart and then joined, while the lower
 * openings and alloy trim go into the kit, beside the bumper heights and the spoiler choices.
 * Lamps, shut line and plate recess are fitted to one another by coordinates, so a change to one
 * outline can leave a gap at its neighbour.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A fast estate: a long roof with rails, blistered arches and tall tail lamps.
Design Tourer() {
    Design d{.plate = "TOURER"};
    d.wheels = {.wheelbase = 2.76, .radius = 0.35, .width = 0.27, .flare = 0.035};
    d.hull = {.nose = {2.2, 0.5, 3.1, kBluntNose},
              .tail = {-2.28, 0.36, 3.8, kRoundTail},
              .half_width = {{-2.1, 0.88}, {-1.38, 0.91}, {0.0, 0.885}, {1.38, 0.91}, {2.0, 0.89}},
              .floor = {{-2.25, 0.28}, {-1.0, 0.18}, {2.1, 0.175}},
              .edge = {{-2.2, 0.99}, {-1.4, 0.995}, {0.6, 0.93}, {1.4, 0.885}, {2.0, 0.76}},
              .spine = {{-2.2, 1.01}, {-1.7, 1.02}, {0.95, 0.975}, {1.5, 0.915}, {2.05, 0.77}}};
    // The crest at z = -1.72 lies 1.98 behind the header at 0.26, which makes the long roof. Only
    // 0.4 remains for the drop to the foot at -2.12.
    d.cabin = {.cowl = 1.0,
               .header = {0.26, 1.39},
               .crest = {-1.72, 1.37},
               .foot = -2.12,
               .roof_arc = 0.05,
               .crest_blend = 0.12,
               .rear_bow = 0.09,
               .tumblehome = 0.37,
               .rear_taper = 0.02,
               .glass_end = {-1.84, -1.5},
               .pillars = {-0.22, -1.08},
               .surround = kAlloy};
    d.doors = {0.8, -0.22, -1.1};

    const Outline grille = Centered({{0.38, 0.5}, {0.45, 0.6}, {0.37, 0.69}});
    // The three small lamps share a lower edge at 0.625 and grow 0.03, 0.035 and 0.04 high towards
    // the outside, in step with the light strip that climbs above them from 0.675 to 0.695.
    const Markings face{
        Opening(Front, grille, kHoneycomb),
        Frame(Front, grille, 0.02, kPiano),
        Badge(Front, 0.6),
        Fill(Front, {{0.49, 0.61}, {0.79, 0.6}, {0.81, 0.72}, {0.43, 0.69}}, kReflector),
        Line(Front, {{0.47, 0.675}, {0.785, 0.695}}, 0.018, kWhiteLamp),
        Fill(Front, Rectangle(0.56, 0.625, 0.61, 0.655), kWhiteLamp, 2),
        Fill(Front, Rectangle(0.63, 0.625, 0.68, 0.66), kWhiteLamp, 2),
        Fill(Front, Rectangle(0.7, 0.625, 0.75, 0.665), kWhiteLamp, 2),
    };
    // The lamp stroke runs out along the top, down the outer side and back in below, a hook inside
    // the black panel. The shut line stops at {0.62, 0.78}, where the panel's sloping lower edge
    // passes: halfway from 0.79 to 0.77.
    const Markings tail{
        Fill(Rear, {{0.36, 0.85}, {0.42, 0.79}, {0.82, 0.77}, {0.8, 0.92}, {0.36, 0.91}}, kPiano),
        Line(Rear, {{0.39, 0.88}, {0.77, 0.885}, {0.785, 0.805}, {0.5, 0.815}}, 0.028, kTailLamp),
        Line(Rear, {{0.0, 0.885}, {0.36, 0.885}}, 0.03, kPiano),
        Badge(Rear, 0.885),
        PlateRecess(0.38, 0.625, 0.79),
        ShutLine(Rear, {{0.0, 0.57}, {0.55, 0.57}, {0.62, 0.64}, {0.62, 0.78}}),
    };
    d.markings = Joined({face, tail});

    d.extras = {Extra::RoofRails};
    // The plate height, 0.71, has to stay between the 0.625 and 0.79 of the recess in tail.
    d.kit = {.bumper_top = 0.44,
             .rear_bumper_top = 0.47,
             .rear_plate = 0.71,
             .front_plate = 0.43,
             .intakes = {Opening(Front, Centered({{0.42, 0.23}, {0.36, 0.35}}), kHoneycomb),
                         Opening(Front, Rounded({{0.52, 0.23}, {0.79, 0.23}, {0.8, 0.5}, {0.57, 0.44}}, 0.03, 1),
                                 kHoneycomb, 0.06),
                         Line(Front, {{0.0, 0.215}, {0.46, 0.215}, {0.53, 0.43}}, 0.022, kAlloy)},
             .valance = Joined(
                 {PlainValance(0.72, 0.48), {Line(Rear, {{0.0, 0.44}, {0.4, 0.44}, {0.45, 0.28}}, 0.024, kAlloy, 3)}}),
             .tailpipes = {{0.57, 0.048, 1.6}},
             .spoiler_on_roof = true,
             .spoilers = {SpoilerKit::Visor, SpoilerKit::Ducktail, SpoilerKit::Wing, SpoilerKit::RaceWing}};
    d.stock_rim = 9;
    d.show_color = {0.05, 0.5, 0.36};
    return d;
}

} // namespace sidestreet::content::bodywork
