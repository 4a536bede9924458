/*
 * Builds the everyday bodies once and hands them out by TrafficBodyId. Each body function fills in
 * wheels, hull and cabin, and AddEverydayFace then derives lamps, bumpers, plate heights and door
 * lines from those, so new proportions need no new markings. Taxi and Pickup start from finished
 * designs and alter them. Since the derived parts are computed once and not kept in step, a later
 * change to hull, wheels or cabin needs another call, and extra markings have to be added after
 * it.
 */
#include "content/cars/designs/designs.h"

namespace sidestreet::content {
namespace {

using namespace bodywork;

/// Plain lamps, a grille and black bumpers, placed by the heights of the two ends.
void AddEverydayFace(Design& d) {
    // Needs wheels, hull and cabin to be final. It assigns markings and doors outright, so a
    // second call replaces the first result instead of adding to it.
    const HullDesign& hull = d.hull;
    const float half = hull.half_width(0) - 0.07f;
    // The spine is read behind the tip, by the last setback of the nose, because the hood has its
    // height there. Lamps and grille hang down from this value.
    const float brow = hull.spine(hull.nose.z - hull.nose.setback.back()) - 0.06f;
    // The cap keeps the lamps of tall bodies low. The van's edge is 1.22 at its rearmost key, so
    // boot becomes 1.1 - 0.08 = 1.02.
    const float boot = std::min(hull.edge(hull.tail.z), 1.1f) - 0.08f;
    const float chin = hull.floor(hull.nose.z), skirt = hull.floor(hull.tail.z);
    const Outline head_lamp{{0.44f, brow - 0.13f}, {half, brow - 0.13f}, {half, brow}, {0.46f, brow - 0.02f}};
    const Outline tail_lamp{{0.5f, boot - 0.14f}, {half, boot - 0.17f}, {half, boot}, {0.46f, boot}};
    // The rear bumper spans -1 to 1, more than the widest half-width used here, 0.95, so it covers
    // the full width of each body. It starts at height 0, under the hull floor.
    d.markings = {Fill(Front, Centered({{0.34f, brow - 0.15f}, {0.4f, brow - 0.02f}}), kSlats),
                  Fill(Front, head_lamp, kWarmLamp),
                  Frame(Front, head_lamp, 0.025f, kPiano),
                  Fill(Front, Centered({{half - 0.1f, chin}, {half - 0.2f, chin + 0.17f}}), kPlastic),
                  Fill(Rear, tail_lamp, kTailLamp),
                  Frame(Rear, tail_lamp, 0.03f, kRedLens),
                  Fill(Rear, Rectangle(-1.0f, 0.0f, 1.0f, skirt + 0.17f), kPlastic)};
    d.hull.scallop = 0.01f;
    d.hull.sweep = 0.03f;
    // The sedan's floor is 0.27 at its tail, which puts the plate at 0.61, above the bumper's top
    // edge at 0.44.
    d.kit.rear_plate = skirt + 0.34f;
    d.kit.front_plate = chin + 0.22f;
    d.kit.tailpipes.clear();
    // Clears the optional upholstery, even one the body set itself.
    d.cabin.upholstery.reset();
    // The first door line keeps 0.2 clear of the front tyre. With an axle at 1.325, a radius of
    // 0.32 gives 0.805.
    d.doors = {d.AxleZ(true) - d.wheels.radius - 0.2f};
    for (const float pillar : d.cabin.pillars) d.doors.push_back(pillar);
    // A cabin without pillars would leave one line and no closed door. The second goes just behind
    // the side glass: 0.2 - 0.05 = 0.15 with the van's glass_end.
    if (d.doors.size() == 1) d.doors.push_back(d.cabin.glass_end.x - 0.05f);
}

Design Sedan() {
    Design d{.plate = "48 KTR 7"};
    d.wheels = {.wheelbase = 2.65, .radius = 0.32, .width = 0.22};
    d.hull = {.nose = {2.12, 0.48, 3.2, kBluntNose},
              .tail = {-2.2, 0.4, 3.6, kRoundTail},
              .half_width = {{0, 0.87}},
              .floor = {{-2.2, 0.27}, {-1, 0.2}},
              .edge = {{-2.1, 0.95}, {-1.4, 0.98}, {0.8, 0.93}, {1.4, 0.88}, {2.0, 0.75}},
              .spine = {{-2.1, 0.98}, {-1.6, 1.02}, {0.95, 0.98}, {2.0, 0.78}}};
    d.cabin = {.cowl = 1.0,
               .header = {0.3, 1.43},
               .crest = {-1.0, 1.42},
               .foot = -1.62,
               .tumblehome = 0.35,
               .glass_end = {-1.25, -0.9},
               .pillars = {-0.2}};
    AddEverydayFace(d);
    return d;
}

Design Compact() {
    Design d{.plate = "21 MNO 5"};
    d.wheels = {.wheelbase = 2.35, .radius = 0.3, .width = 0.2};
    d.hull = {.nose = {1.82, 0.5, 2.8, kBluntNose},
              .tail = {-1.72, 0.32, 3.4, kRoundTail},
              .half_width = {{0, 0.82}},
              .floor = {{-1.7, 0.25}, {-1, 0.2}},
              .edge = {{-1.6, 1.02}, {0.8, 0.92}, {1.3, 0.86}, {1.7, 0.74}},
              .spine = {{-1.6, 1.04}, {1.05, 0.97}, {1.7, 0.77}}};
    d.cabin = {.cowl = 1.08,
               .header = {0.35, 1.48},
               .crest = {-1.28, 1.45},
               .foot = -1.56,
               .crest_blend = 0.1,
               .rear_bow = 0.08,
               .tumblehome = 0.3,
               .rear_taper = 0.01,
               .glass_end = {-1.15, -1.0},
               .pillars = {-0.25}};
    AddEverydayFace(d);
    return d;
}

Design Crossover() {
    Design d{.plate = "63 DVE 2"};
    d.wheels = {.wheelbase = 2.7, .radius = 0.37, .width = 0.25, .arch_gap = 0.05, .arch_finish = kPlastic};
    d.hull = {.nose = {2.15, 0.42, 3.5, kSquareNose},
              .tail = {-2.15, 0.32, 3.8, kRoundTail},
              .half_width = {{0, 0.92}},
              .floor = {{-2.1, 0.34}, {-1, 0.28}},
              .edge = {{-2.0, 1.16}, {0.8, 1.1}, {1.5, 1.05}, {2.05, 0.96}},
              .spine = {{-2.0, 1.18}, {1.0, 1.15}, {2.05, 0.99}}};
    d.cabin = {.cowl = 1.05,
               .header = {0.42, 1.66},
               .crest = {-1.7, 1.64},
               .foot = -1.99,
               .crest_blend = 0.1,
               .rear_bow = 0.08,
               .tumblehome = 0.3,
               .rear_taper = 0.01,
               .glass_end = {-1.65, -1.45},
               .pillars = {-0.15, -1.0}};
    AddEverydayFace(d);
    return d;
}

// The crest and the foot are only 0.08 apart in z, so the back stands almost upright.
Design Van() {
    Design d{.plate = "90 BXL 4"};
    d.wheels = {.wheelbase = 2.95, .radius = 0.34, .width = 0.23};
    d.hull = {.nose = {2.25, 0.42, 3.4, kBluntNose},
              .tail = {-2.35, 0.2, 6.0, kSquareTail},
              .half_width = {{0, 0.95}},
              .floor = {{-2.3, 0.3}, {-1, 0.24}},
              .edge = {{-2.3, 1.22}, {1.2, 1.18}, {1.7, 1.08}, {2.1, 0.93}},
              .spine = {{-2.3, 1.23}, {1.5, 1.22}, {2.1, 0.96}},
              .inset = {0.04, 0.01, 0.01, 0.01, 0.0, 0.0, 0.02, 0.04}};
    d.cabin = {.cowl = 1.55,
               .header = {0.85, 2.0},
               .crest = {-2.18, 2.04},
               .foot = -2.26,
               .roof_arc = 0.02,
               .rear_arc = 0.0,
               .crest_blend = 0.08,
               .front_bow = 0.2,
               .rear_bow = 0.06,
               .tumblehome = 0.14,
               .rear_taper = 0.0,
               .glass_end = {0.2, 0.2},
               .rear_window_rows = 0};
    AddEverydayFace(d);
    // Has to follow AddEverydayFace, which would overwrite it. The pane is added as a marking
    // because the cabin asks for no rear window rows.
    d.markings.push_back(Fill(Rear, Rectangle(0.05, 1.4, 0.64, 1.8), kGlass));
    return d;
}

// The sedan's face and doors stay valid, as hull, wheels and cabin are untouched.
Design Taxi() {
    Design d = Sedan();
    d.plate = "TAXI 12";
    d.extras = {Extra::TaxiSign};
    d.markings.push_back(Fill(Side, Rectangle(-0.85, 0.62, 0.85, 0.72), kPlastic));
    return d;
}

// Keeps the crossover's wheels, floor and nose but gets a longer tail and a short cab. The foot at
// -0.54 leaves 1.81 of hull behind it for the bed.
Design Pickup() {
    Design d = Crossover();
    d.plate = "35 HAY 8";
    d.hull.tail = {-2.35, 0.2, 6.0, kSquareTail};
    d.hull.edge = {{-2.3, 1.12}, {0.8, 1.1}, {1.5, 1.05}, {2.05, 0.96}};
    d.hull.spine = {{-2.3, 1.13}, {1.0, 1.15}, {2.05, 0.99}};
    // Assigning the whole cabin also drops the crossover's pillars and resets members not named
    // here to their defaults.
    d.cabin = {.cowl = 1.05,
               .header = {0.48, 1.66},
               .crest = {-0.42, 1.66},
               .foot = -0.54,
               .roof_arc = 0.02,
               .rear_arc = 0.0,
               .crest_blend = 0.08,
               .rear_bow = 0.03,
               .tumblehome = 0.28,
               .rear_taper = 0.0,
               .glass_end = {-0.34, -0.28}};
    d.extras = {Extra::Bed};
    // Crossover already made this call, but its lamps and doors were derived from the old tail and
    // cabin.
    AddEverydayFace(d);
    return d;
}

} // namespace

const Design& DesignOf(TrafficBodyId body) {
    // Built on the first call and kept, so returned references stay good while the program runs.
    // The order has to match TrafficBodyId, which is the index.
    static const std::array<Design, kTrafficBodyCount> designs{Sedan(), Compact(), Crossover(),
                                                               Van(),   Taxi(),    Pickup()};
    // A value outside the array makes at throw std::out_of_range.
    return designs.at(static_cast<std::size_t>(body));
}

} // namespace sidestreet::content
