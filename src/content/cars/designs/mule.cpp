#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A short, square street truck on fat tyres.
Design Mule() {
    Design d{.plate = "MULE"};
    d.wheels = {.wheelbase = 2.85,
                .radius = 0.39,
                .width = 0.3,
                .arch_gap = 0.055,
                .arch_squareness = 2.7,
                .flare = 0.045,
                .arch_finish = kLiner};
    d.hull = {.nose = {2.2, 0.32, 4.2, kSquareNose},
              .tail = {-2.35, 0.2, 6.0, kSquareTail},
              .half_width = {{-2.3, 0.92}, {-1.4, 0.93}, {0.0, 0.92}, {1.4, 0.93}, {2.1, 0.92}},
              .floor = {{-2.3, 0.36}, {-1.0, 0.29}, {1.4, 0.29}, {2.2, 0.31}},
              .edge = {{-2.3, 1.15}, {0.7, 1.13}, {1.5, 1.1}, {2.1, 1.04}},
              .spine = {{-2.3, 1.16}, {-0.7, 1.16}, {0.95, 1.18}, {1.6, 1.15}, {2.1, 1.07}},
              .hood_ridge = 0.03,
              .inset = {0.05, 0.012, 0.02, 0.01, 0.008, 0.0, 0.025, 0.07},
              .scallop = 0.025,
              .sweep = 0.0};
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

    const Outline grille = Rounded(Centered({{0.46, 0.66}, {0.52, 0.97}}), 0.04, 1);
    const Markings face{
        Opening(Front, grille, kHoneycomb),
        Frame(Front, grille, 0.03, kChrome),
        Line(Front, {{0.0, 0.82}, {0.5, 0.82}}, 0.04, kChrome),
        Fill(Front, Rounded({{0.54, 0.74}, {0.85, 0.74}, {0.85, 0.97}, {0.57, 0.97}}, 0.02, 1), kReflector),
        Line(Front, {{0.6, 0.94}, {0.82, 0.94}, {0.82, 0.77}, {0.58, 0.77}}, 0.024, kWhiteLamp),
        Fill(Front, Rectangle(0.62, 0.865, 0.76, 0.905), kWhiteLamp, 2),
        Fill(Front, Rectangle(0.62, 0.81, 0.76, 0.84), kAmberLamp, 2),
    };
    const Markings tail{
        Fill(Rear, Rounded(Rectangle(0.7, 0.74, 0.87, 1.08), 0.02, 1), kRedLens),
        Frame(Rear, Rectangle(0.73, 0.775, 0.84, 1.045), 0.03, kTailLamp),
        Fill(Rear, Rectangle(0.755, 0.88, 0.815, 0.94), kReverseLens, 2),
        Fill(Rear, Rounded(Centered({{0.6, 0.8}, {0.6, 0.94}}), 0.02, 1), kPlastic),
        Badge(Rear, 0.87),
        Fill(Rear, Rectangle(-0.11, 1.02, 0.11, 1.06), kPiano),
        ShutLine(Rear, {{0.0, 0.67}, {0.67, 0.67}, {0.67, 1.15}}),
    };
    const Markings details{
        Line(Side, {{-0.76, 0.36}, {-0.76, 1.15}}, 0.014, kShutLine),
    };
    d.markings = Joined({face, tail, details});

    d.extras = {Extra::Bed};
    d.kit = {.bumper_top = 0.58,
             .rear_bumper_top = 0.52,
             .rear_plate = 0.57,
             .intakes = {Fill(Front, Rectangle(-0.95, 0.2, 0.95, 0.59), kPlastic),
                         Fill(Front, Centered({{0.46, 0.2}, {0.38, 0.43}}), kAlloy, 2),
                         Fill(Front, Rectangle(-0.38, 0.47, 0.38, 0.55), kSlats, 2),
                         Fill(Front, Disc(0.68, 0.48, 0.045), kWarmLamp, 2)},
             .valance = {Fill(Rear, Rectangle(-0.95, 0.2, 0.95, 0.64), kPlastic),
                         Fill(Rear, Rectangle(0.3, 0.49, 0.9, 0.62), kAlloy, 2)},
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
