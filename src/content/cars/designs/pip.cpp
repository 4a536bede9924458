/*
 * Builds one body as a filled-in Design and returns it by value. Lengths run along z with the nose
 * at positive z, and the hull curves are lists of {z, value} keys that go from tail to nose. Front
 * and rear markings use {x, height} points, with the lamps given at positive x only. Outlines that
 * several markings share are named first, and Joined then merges the separate lists into
 * d.markings.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content::bodywork {

/// A small hot hatch with a wheel at each corner, round eyes and a wraparound visor of glass.
Design Pip() {
    Design d{.plate = "PIP"};
    d.wheels = {.wheelbase = 2.42, .radius = 0.325, .width = 0.24, .flare = 0.03};
    d.hull = {.nose = {1.9, 0.52, 2.9, kBluntNose},
              .tail = {-1.78, 0.36, 3.3, kRoundTail},
              .half_width = {{-1.6, 0.85}, {-1.2, 0.865}, {0.0, 0.85}, {1.2, 0.865}, {1.7, 0.85}},
              .floor = {{-1.75, 0.25}, {-0.9, 0.18}, {1.9, 0.18}},
              .edge = {{-1.7, 0.97}, {-1.2, 0.98}, {0.6, 0.91}, {1.25, 0.865}, {1.7, 0.77}},
              .spine = {{-1.7, 0.99}, {-1.2, 1.0}, {0.85, 0.96}, {1.35, 0.9}, {1.75, 0.78}}};
    // The roof falls from the crest at z = -1.3 to the foot at -1.62, only 0.32 of length, which
    // gives the upright hatch.
    d.cabin = {.cowl = 0.9,
               .header = {0.26, 1.39},
               .crest = {-1.3, 1.37},
               .foot = -1.62,
               .roof_arc = 0.045,
               .crest_blend = 0.12,
               .rear_bow = 0.1,
               .tumblehome = 0.34,
               .rear_taper = 0.015,
               .glass_end = {-1.18, -0.98},
               .glass_kick = 0.1,
               .pillars = {-0.42},
               .front_pillar_finish = kPiano};
    d.doors = {0.68, -0.45};

    const Outline grille = Rounded(Centered({{0.36, 0.535}, {0.42, 0.665}}), 0.06);
    const Outline tail_lamp = Rounded({{0.5, 0.74}, {0.77, 0.72}, {0.76, 0.89}, {0.54, 0.88}}, 0.05);
    const Markings face{
        Opening(Front, grille, kHoneycomb),
        Frame(Front, grille, 0.016, kChrome),
        Badge(Front, 0.6),
        Frame(Front, Disc(0.585, 0.635, 0.11, 18), 0.018, kChrome, 4),
    };
    // The shut line runs under the plate recess, 0.55 against 0.595, and climbs at x = 0.48, just
    // inside the lamp's inner corner at 0.5.
    const Markings tail{
        Fill(Rear, tail_lamp, kRedLens),
        Frame(Rear, Inset(tail_lamp, 0.025), 0.026, kTailLamp),
        Fill(Rear, Rectangle(0.59, 0.795, 0.7, 0.82), kReverseLens, 2),
        Badge(Rear, 0.85),
        PlateRecess(0.38, 0.595, 0.775),
        ShutLine(Rear, {{0.0, 0.55}, {0.42, 0.55}, {0.48, 0.62}, {0.48, 0.97}}),
    };
    // RingLamp yields a list of its own, so it joins beside face and tail. Its centre is that of
    // the chrome disc in face, so move both together.
    d.markings = Joined({face, tail, RingLamp(Front, {0.585, 0.635}, 0.105, kWhiteLamp)});

    d.kit = {
        .bumper_top = 0.46,
        .rear_bumper_top = 0.44,
        .rear_plate = 0.68,
        .front_plate = 0.45,
        .intakes = {Opening(Front, Rounded(Centered({{0.46, 0.23}, {0.38, 0.38}}), 0.04), kHoneycomb),
                    Fill(Front, Disc(0.63, 0.33, 0.06), kPlastic), Fill(Front, Disc(0.63, 0.33, 0.036), kWarmLamp, 2)},
        .valance = PlainValance(0.68, 0.44),
        .tailpipes = {{0.06, 0.046}},
        .spoiler_on_roof = true,
        .spoilers = {SpoilerKit::Visor, SpoilerKit::Ducktail, SpoilerKit::Wing, SpoilerKit::RaceWing}};
    d.stock_rim = 0;
    d.show_color = {1.0, 0.74, 0.06};
    return d;
}

} // namespace sidestreet::content::bodywork
