/*
 * Lays out a street truck with a short cab and an open bed, as one value for DesignOf's table. Its
 * pieces are tied by position: the cabin's foot, the line between cab and bed and the caps on the
 * bed's walls follow one another closely, so a change to the cab's length touches them all. On the
 * ends, surfaces are stacked by the number that closes a call, from the panel up to the lamp or
 * trim on it.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A short, square street truck on fat tyres.
Design Mule() {
    Design d{.plate = "MULE"};
    d.wheels = {.wheelbase = 2.85,
                .radius = 0.39,
                .width = 0.3,
                .arch_gap = 0.04,
                .arch_squareness = 2.7,
                .flare = 0.045,
                .arch_finish = kLiner};
    // The sides are all but straight: half_width stays between 0.92 and 0.93, and the edge drops
    // just 0.11 from tail to hood.
    d.hull = {.nose = {2.2, 0.32, 4.2, kSquareNose},
              .tail = {-2.35, 0.2, 6.0, kSquareTail},
              .half_width = {{-2.3, 0.92}, {-1.4, 0.93}, {0.0, 0.92}, {1.4, 0.93}, {2.1, 0.92}},
              .floor = {{-2.3, 0.36}, {-1.0, 0.29}, {1.4, 0.29}, {2.2, 0.31}},
              .edge = {{-2.3, 1.15}, {0.7, 1.13}, {1.5, 1.1}, {2.1, 1.04}},
              .spine = {{-2.3, 1.16}, {-0.7, 1.16}, {0.95, 1.18}, {1.6, 1.15}, {2.1, 1.07}},
              .hood_ridge = 0.03,
              .inset = {0.05, 0.012, 0.02, 0.01, 0.008, 0.0, 0.025, 0.07},
              .scallop = 0.045,
              .sweep = 0.0};
    // The back of the cab falls from 1.65 at z -0.6 to the spine, at about 1.16, by z -0.72, so it
    // is nearly upright. The bed takes the length from there to the tail at -2.35.
    d.cabin = {.cowl = 1.0,
               .header = {0.44, 1.64},
               .crest = {-0.6, 1.65},
               .foot = -0.72,
               .roof_arc = 0.025,
               .rear_arc = 0.005,
               .crest_blend = 0.1,
               .front_bow = 0.17,
               .rear_bow = 0.03,
               .tumblehome = 0.28,
               .rear_taper = 0.0,
               .glass_end = {-0.52, -0.45},
               .pillars = {-0.2}};
    d.doors = {0.8, -0.25};

    // The middle of the grille is (0.64 + 0.98) / 2 = 0.81, the height of the chrome bar and the
    // badge across it. Move one and the others must follow.
    const Outline grille = Rounded(Centered({{0.47, 0.64}, {0.52, 0.98}}), 0.04, 1);
    const Outline lamp = Rounded(Rectangle(0.55, 0.72, 0.87, 0.98), 0.03, 1);
    const Outline tailgate = Rounded(Centered({{0.56, 0.76}, {0.56, 1.02}}), 0.035, 1);
    const Markings face{
        Opening(Front, grille, kHoneycomb, 0.06, kVoid),
        Frame(Front, grille, 0.032, kChrome),
        Line(Front, {{0.0, 0.81}, {0.5, 0.81}}, 0.06, kChrome),
        Badge(Front, 0.81),
        // Square lamps with twin projectors under a lit brow, the way a working truck's face reads from afar.
        Fill(Front, lamp, kPiano),
        Frame(Front, lamp, 0.014, kChrome),
        Line(Front, {{0.575, 0.95}, {0.845, 0.95}}, 0.022, kWhiteLamp, 3),
        Fill(Front, Rectangle(0.575, 0.745, 0.845, 0.768), kAmberLamp, 3),
    };
    // From the centre outwards, the pressed panel ends at x 0.56, the shut line runs at 0.67 and
    // the lamp starts at 0.7. The small dark piece over the chrome one leaves a bright rim of 0.03
    // at its ends and 0.008 above and below.
    const Markings tail{
        Fill(Rear, Rounded(Rectangle(0.7, 0.74, 0.87, 1.08), 0.02, 1), kRedLens),
        Frame(Rear, Rectangle(0.73, 0.775, 0.84, 1.045), 0.03, kTailLamp),
        Fill(Rear, Rectangle(0.755, 0.88, 0.815, 0.94), kReverseLens, 2),
        // A pressed panel in the tailgate, lighter than the band of black it replaces.
        Opening(Rear, tailgate, {Surface::Paint, Vec3{0.86f}}, 0.022f, {Surface::Paint, Vec3{0.7f}}),
        Badge(Rear, 0.89),
        Fill(Rear, Rounded(Rectangle(-0.12, 1.04, 0.12, 1.08), 0.015, 1), kChrome, 2),
        Fill(Rear, Rounded(Rectangle(-0.09, 1.048, 0.09, 1.072), 0.01, 1), kPiano, 3),
        ShutLine(Rear, {{0.0, 0.67}, {0.67, 0.67}, {0.67, 1.15}}),
    };
    // The first line parts the cab from the bed at z -0.76, 0.04 behind the cabin's foot. The wall
    // caps start another 0.04 back, at -0.8.
    const Markings details{
        Line(Side, {{-0.76, 0.36}, {-0.76, 1.15}}, 0.014, kShutLine),
        Fill(Side, Rounded(Rectangle(-2.26, 0.86, -2.2, 0.92), 0.012, 1), kRedLens, 2),
        Frame(Side, Rounded(Rectangle(-2.13, 0.9, -1.99, 1.04), 0.025, 2), 0.006, kShutLine),
        // Caps on the bed's walls and tailgate, which outline the bed from the chase camera.
        Fill(Top, Rectangle(0.8, -2.27, 0.875, -0.8), kPlastic),
        Fill(Top, Rectangle(-0.8, -2.27, 0.8, -2.2), kPlastic),
    };
    // The lamps cover x 0.576 to 0.704 and 0.727 to 0.843, inside their panel's 0.55 to 0.87. The
    // larger reaches from 0.786 to 0.914 in height, between the amber strip below and the brow
    // above.
    d.markings = Joined({face, tail, details, RingLamp(Front, {0.64, 0.85}, 0.064, kWhiteLamp),
                         RingLamp(Front, {0.785, 0.85}, 0.058, kWhiteLamp)});

    d.extras = {Extra::Bed};
    // The valance's side piece runs from z -1.95 to -2.5, past the tail at -2.35, so the chrome
    // carries on round the corner. The dark strip on top of the bumper closes with 3 because the
    // chrome under it has 2.
    d.kit = {.bumper_top = 0.58,
             .rear_bumper_top = 0.52,
             .rear_plate = 0.57,
             .intakes = {Fill(Front, Rectangle(-0.95, 0.2, 0.95, 0.59), kPlastic),
                         Fill(Front, Rectangle(-0.95, 0.5, 0.95, 0.59), kAlloy, 2),
                         Line(Front, {{0.0, 0.513}, {0.95, 0.513}}, 0.014, kChrome, 3),
                         Opening(Front, Rounded(Centered({{0.38, 0.35}, {0.35, 0.47}}), 0.03, 1), kSlats, 0.05, kVoid),
                         Fill(Front, Centered({{0.46, 0.2}, {0.4, 0.26}}), kAlloy, 2),
                         Fill(Front, Disc(0.62, 0.43, 0.05, 16), kReflector, 2),
                         Fill(Front, Disc(0.62, 0.43, 0.034, 14), kWarmLamp, 3)},
             .valance = {Fill(Rear, Rectangle(-0.95, 0.2, 0.95, 0.64), kPlastic),
                         Fill(Rear, Rectangle(-0.95, 0.47, 0.95, 0.63), kChrome, 2),
                         Fill(Rear, Rectangle(0.3, 0.59, 0.62, 0.63), kPlastic, 3),
                         Fill(Side, Rectangle(-2.5, 0.47, -1.95, 0.63), kChrome, 2)},
             .tailpipes = {{0.62, 0.048}},
             .spoiler_on_roof = true,
             .fronts = {FrontKit::Stock, FrontKit::Sport, FrontKit::BullBar, FrontKit::Race},
             .hoods = {HoodKit::Stock, HoodKit::Vents, HoodKit::Scoop, HoodKit::Blower},
             .spoilers = {SpoilerKit::Fin, SpoilerKit::Visor, SpoilerKit::SportsBar, SpoilerKit::LightBar}};
    d.stock_rim = 4;
    d.stock_rim_color = Vec3{0.58};
    d.show_color = {0.95, 0.42, 0.06};
    return d;
}

} // namespace sidestreet::content::bodywork
