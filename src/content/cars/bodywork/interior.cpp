/*
 * Fills a car body with what shows of its inside. AddInterior picks the route by the roof: an open
 * car gets a sunken tub with seats, dash, hoops and a driver, while a closed one gets a dark floor
 * and, if it has upholstery, a lining and the upper parts of its seats. Each helper returns a
 * shell in the car's coordinates, which is appended to the piece. Seats go to piece.half at +x
 * alone; piece.whole takes the wheel and driver at -x and the blocks that straddle the centre.
 */
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/parts.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

constexpr float kSeatX = 0.32f;        // m
// The headrest in Seat ends 0.53 + 0.085 = 0.615 m up its own axis, which the tilt of 14 degrees
// brings to about 0.61. AddSaloon subtracts this from the headroom to find the hip, so a change to
// the headrest or the tilt must be carried over here.
constexpr float kSeatHeight = 0.61f;   // m from the hip to the top of the headrest
constexpr float kCockpitFloor = 0.42f; // m

// The cushion is added before the Push and so stays level; all that follows leans back about the
// hip. Without `whole`, the cushion and the side bolsters are left out.
Shell Seat(Vec3 hip, const Finish& finish, bool whole) {
    return Solid(finish, [&](MeshBuilder& b) {
        if (whole) b.BevelledBox(hip + Vec3{0, 0, 0.24f}, {0.42f, 0.12f, 0.48f}, 0.04f);
        b.Push(hip, Euler(-14, 0, 0));
        b.BevelledBox({0, 0.22f, 0}, {0.42f, 0.48f, 0.12f}, 0.05f);
        b.BevelledBox({0, 0.53f, 0.01f}, {0.22f, 0.17f, 0.1f}, 0.04f);
        if (!whole) return;
        for (const float x : {-0.18f, 0.18f}) b.BevelledBox({x, 0.2f, 0.06f}, {0.08f, 0.36f, 0.12f}, 0.03f);
    });
}

Shell SteeringWheel(Vec3 center) {
    return Solid(kPlastic, [&](MeshBuilder& b) {
        std::vector<Vec3> rim;
        // The repeated first point lets the tube run all the way round the rim.
        for (const Vec2& point : Closed(Disc(0, 0, 0.155f))) rim.emplace_back(point, 0.0f);
        b.Push(center, Euler(20, 0, 0));
        b.Tube(rim, 0.016f, 4);
        b.Box({0, 0, 0.01f}, {0.3f, 0.04f, 0.02f});
        b.Cylinder({0, 0, -0.01f}, {0, 0, 0.2f}, 0.045f, 0.03f, 6);
    });
}

Shell RollHoop(Vec3 base) {
    std::vector<Vec3> path;
    // Three points on one side become six, up one leg and down the other. The feet start 0.05 m
    // below the base, so that they are sunk into the deck.
    for (const Vec2& point : Centered({{0.17f, -0.05f}, {0.14f, 0.15f}, {0.07f, 0.21f}}))
        path.push_back(base + Vec3{point, 0});
    return Pipe(path, 0.022f, kChrome);
}

/// An open car cannot be seen to drive itself.
Shell Driver(Vec3 hip, Vec3 wheel) {
    constexpr Finish kHelmet{Surface::Gloss, {1.0f, 0.36f, 0.14f}};
    const Vec3 head = hip + Vec3{0.0f, 0.6f, 0.06f};
    Shell shell = Solid(kHelmet, [&](MeshBuilder& b) { b.Ellipsoid(head, {0.11f, 0.12f, 0.125f}, 12, 8); });
    // The visor overlaps the helmet and shows only where it is the larger: in front it reaches
    // 0.035 + 0.11 = 0.145 m against 0.125, while its rear stays inside.
    Append(shell, Solid(kPiano, [&](MeshBuilder& b) {
               b.Ellipsoid(head + Vec3{0.0f, 0.005f, 0.035f}, {0.113f, 0.058f, 0.11f}, 12, 6);
           }));
    Append(shell, Solid(kLiner, [&](MeshBuilder& b) {
               b.Push(hip, Euler(-10, 0, 0)).BevelledBox({0.0f, 0.27f, 0.13f}, {0.35f, 0.42f, 0.19f}, 0.07f);
               // The limbs below are given in the car's coordinates, so the lean of the torso has
               // to end here.
               b.Pop();
               for (const float side : {-1.0f, 1.0f}) {
                   // The hands end 0.15 m either side of the wheel's centre, close to the rim's
                   // radius of 0.155 in SteeringWheel.
                   b.Tube({hip + Vec3{side * 0.17f, 0.41f, 0.06f}, hip + Vec3{side * 0.22f, 0.28f, 0.32f},
                           wheel + Vec3{side * 0.15f, 0.02f, 0.0f}},
                          0.042f, 5);
                   b.Tube({hip + Vec3{side * 0.09f, 0.1f, 0.15f}, hip + Vec3{side * 0.11f, 0.18f, 0.55f},
                           hip + Vec3{side * 0.1f, 0.05f, 0.9f}},
                          0.07f, 5);
               }
           }));
    return shell;
}

void AddCockpit(Piece& piece, const BodyInWhite& body) {
    const Design& design = body.design;
    const Finish leather = design.cabin.upholstery.value_or(kCloth);
    const float cowl = design.cabin.cowl, dash = cowl - design.cabin.front_bow - 0.12f, back = design.cabin.foot;
    const float half = DeckHalfWidth(design, (dash + back) * 0.5f) - 0.06f, waist = design.hull.spine(back);
    const Outline opening = Rounded(Rectangle(-half, back, half, dash), 0.14f);
    AddTub(piece.half, opening, kCockpitFloor, kPlastic);
    const Vec3 hip{kSeatX, kCockpitFloor + 0.04f, back + 0.24f};
    Append(piece.half, Seat(hip, leather, body.detail == Detail::Full));
    // From afar the tub and a simplified seat are enough; the tub cannot be dropped, since nothing
    // else lines the opening.
    if (body.detail == Detail::Far) return;

    const Outline dash_top{
        {half + 0.03f, dash}, {half + 0.03f, dash + 0.12f}, {0.5f, cowl - 0.11f}, {0.0f, cowl - 0.02f}};
    // Layer 12 lifts the leather rim 12 * 0.002 = 0.024 m off the skin, so it reads as a padded
    // edge, while the dash top lies at the usual 0.002.
    Apply(piece.half, body.skin,
          {Frame(View::Top, opening, 0.04f, leather, 12), Fill(View::Top, Centered(dash_top), kPlastic)});
    Append(piece.half, RollHoop({kSeatX, waist, back - 0.05f}));
    Append(piece.whole,
           Block({0, kCockpitFloor + 0.1f, (dash + back) * 0.5f}, {0.18f, 0.24f, dash - back}, 0.03f, kPiano));
    Append(piece.whole,
           Pipe({{0, kCockpitFloor + 0.2f, dash - 0.25f}, {0, kCockpitFloor + 0.32f, dash - 0.28f}}, 0.016f, kChrome));
    // The opening is 2 * half wide, so the dash spans nine tenths of it: 1.26 m of 1.4 for a half
    // of 0.7.
    Append(piece.whole, Block({0, waist - 0.13f, dash - 0.02f}, {half * 1.8f, 0.14f, 0.08f}, 0.02f, leather));
    const Vec3 wheel{-kSeatX, waist - 0.06f, dash - 0.24f};
    Append(piece.whole, SteeringWheel(wheel));
    // The seat was placed at +x for piece.half; the driver is not to be doubled, so the hip is
    // mirrored to the wheel's side.
    Append(piece.whole, Driver(hip * Vec3{-1, 1, 1}, wheel));
}

/// Closes the hole under the cabin, just below the waist: through the tint its darkness passes for depth.
Shell CabinFloor(const BodyInWhite& body) {
    Shell floor;
    for (const Outline& strip : body.cabin.footprint) {
        std::vector<Vec3> points;
        for (const Vec2& point : strip) {
            // Clamping keeps the strip on one side of the centre. As it comes before the widening
            // by 3%, points at x = 0 stay there, while one at 0.6 moves out to 0.618.
            const float x = std::max(0.0f, point.x);
            points.emplace_back(x * 1.03f, DeckHeight(body.design, x, point.y) - 0.03f, point.y);
        }
        AddFlat(floor, points, kUp, {.finish = kShutLine});
    }
    return floor;
}

/// Only what stands above the waist is modelled.
void AddSaloon(Piece& piece, const BodyInWhite& body) {
    const Design& design = body.design;
    const CabinDesign& cabin = design.cabin;
    Shell lining = body.cabin.glazed;
    // What remains is turned inside out as the dark inner face of roof and pillars. Clear glass
    // has to go, or its reversed copy would block the view through the windows.
    std::erase_if(lining, [](const Facet& facet) {
        return facet.chart == Chart::Loose || facet.finish.surface == Surface::ClearGlass ||
               facet.finish.surface == Surface::Metal;
    });
    Append(piece.half, Refinished(Reversed(lining), kVoid));

    // The hip is found from the roof downward: a crest at 1.39 m gives a headroom of 1.3 and a hip
    // at 0.69, whatever the height of the floor.
    const float headroom = cabin.crest.y - 0.09f, seat = cabin.header.x - 0.5f;
    Append(piece.half, Seat({kSeatX, headroom - kSeatHeight, seat}, *cabin.upholstery, false));
    if (design.doors.size() > 2) {
        Append(piece.half, Seat({kSeatX, headroom - kSeatHeight - 0.05f, seat - 0.78f}, *cabin.upholstery, false));
    }
    const float wheel = seat + 0.62f, waist = design.hull.spine(wheel);
    Append(piece.whole, SteeringWheel({-kSeatX, waist - 0.02f, wheel}));
    Append(piece.whole, Block({-kSeatX, waist + 0.02f, wheel + 0.22f}, {0.36f, 0.1f, 0.2f}, 0.035f, kPlastic));
}

} // namespace

void AddInterior(Piece& piece, const BodyInWhite& body) {
    // This test comes before the one for distance because an open car needs its tub even from
    // afar; AddCockpit does its own thinning.
    if (body.design.cabin.roof == Roof::Open) return AddCockpit(piece, body);
    if (body.detail == Detail::Far) return;
    Append(piece.half, CabinFloor(body));
    if (body.design.cabin.upholstery) AddSaloon(piece, body);
}

} // namespace sidestreet::content::bodywork
