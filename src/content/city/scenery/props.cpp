/*
 * Models the street furniture, trees and boats from simple shapes, each round its own origin with
 * y up from the ground. A maker returns a prop made of parts, where each part pairs a mesh with
 * one surface and the range it is drawn at. The table at the end builds them all once and gives
 * the posts and trunks a footing, which says what a car hits and whether it breaks. The makers
 * that vary their shape draw from one shared random generator, so the order in which they run is
 * part of the result.
 */
#include "content/city/scenery/props.h"

#include "content/city/textures/signs.h"

namespace sidestreet::content::city {
namespace {

constexpr Color kCastIron = Color::Hex(0x22302C);
constexpr Color kTimber = Color::Hex(0xA5703F);

// For props without a texture: everything is one part, so its colours have to be set on the mesh
// itself.
Prop PlainProp(Range range, const MeshBuilder& mesh) {
    return {{{Surface::Plain, range, mesh.Build()}}};
}

Prop StreetLamp() {
    MeshBuilder mesh;
    mesh.SetColor(kSteel).Tube({{0, 0, 0}, {0, 8, 0}, {0, 9.2f, 2.6f}}, 0.13f, 3);
    mesh.Box({0, 9.25f, 3.1f}, {0.5f, 0.16f, 1.3f}, kSideFaces);
    // The glowing box hangs just below the housing and is a little narrower, so the housing frames
    // it from the side.
    mesh.SetColor(kLampGlow).Box({0, 9.1f, 3.1f}, {0.42f, 0.16f, 1.1f}, kSideFaces | kBottomFace);
    return PlainProp(Range::Near, mesh);
}

Prop Lantern() {
    MeshBuilder mesh;
    mesh.SetColor(kCastIron).Lathe({{0.2f, 0}, {0.08f, 1.1f}, {0.06f, 4.2f}}, 4);
    mesh.Lathe({{0.42f, 4.85f}, {0, 5.3f}}, 4);
    mesh.SetColor(kLampGlow).Lathe({{0.14f, 4.2f}, {0.34f, 4.85f}}, 4);
    return PlainProp(Range::Near, mesh);
}

Prop TrafficLight() {
    MeshBuilder mesh;
    mesh.SetColor(kSteel).Tube({{0, 0, 0}, {0, 6, 0}, {7.5f, 6.5f, 0}}, 0.14f, 3);
    // One head hangs from the arm over the road, the other sits on the post at 3.2 m.
    for (const Vec3& head : {Vec3{7, 6.3f, 0.2f}, Vec3{0, 3.2f, 0.2f}}) {
        mesh.SetColor(Color::Hex(0x1C1E24)).Box(head, {0.6f, 1.6f, 0.3f}, kSideFaces);
        float height = 0.48f;
        // From top to bottom, at 0.48, 0 and -0.48 m from the head's middle. Only the last lens
        // glows; the first two are painted as unlit.
        for (const Color lens : {Color::Hex(0x5A1A1A), Color::Hex(0x5A4414), Glowing(0x4DFF9A)}) {
            // The lens has its front at 0.17 + 0.02 = 0.19 m, ahead of the housing's at 0.15 m. On
            // the same plane the two would flicker.
            mesh.SetColor(lens).Box(head + Vec3{0, height, 0.17f}, {0.36f, 0.36f, 0.04f}, kFrontFace);
            height -= 0.48f;
        }
    }
    return PlainProp(Range::Near, mesh);
}

Prop Floodlight() {
    MeshBuilder mesh;
    mesh.SetColor(kSteel).Cylinder({}, {0, 18, 0}, 0.3f, 0.16f, 4, false);
    mesh.Box({0, 18.6f, 0}, {4.2f, 1.8f, 0.4f});
    mesh.SetColor(kLampGlow);
    // Three panels 1.05 m wide at steps of 1.35 m leave gaps of 0.3 m, where the housing shows
    // through.
    for (const float x : {-1.35f, 0.0f, 1.35f}) mesh.Box({x, 18.6f, 0.25f}, {1.05f, 1.3f, 0.1f}, kFrontFace);
    return PlainProp(Range::Middle, mesh);
}

Prop Bench() {
    MeshBuilder mesh;
    mesh.SetColor(kTimber).Box({0, 0.46f, 0}, {2, 0.08f, 0.55f}, kTopFace | kFrontFace);
    mesh.Box({0, 0.78f, -0.28f}, {2, 0.36f, 0.06f}, kFrontFace | kBackFace);
    // BothSides repeats the drawing mirrored in x, so the one box at 0.9 m makes both ends of the
    // bench.
    mesh.SetColor(kCastIron).BothSides([&] {
        mesh.Box({0.9f, 0.3f, 0}, {0.08f, 0.6f, 0.56f}, kLeftFace | kRightFace);
    });
    return PlainProp(Range::Near, mesh);
}

Prop HydrantAndBin() {
    MeshBuilder mesh;
    mesh.SetColor(Color::Hex(0xD8342C)).Lathe({{0.16f, 0}, {0.18f, 0.65f}, {0, 0.85f}}, 4);
    mesh.SetColor(Color::Hex(0x2F5A4A)).Push({2.2f, 0, 0}).Lathe({{0.28f, 0}, {0.34f, 0.95f}, {0, 1}}, 5);
    return PlainProp(Range::Near, mesh);
}

Prop BusShelter() {
    MeshBuilder frame;
    frame.SetColor(Color::Hex(0xC9402F)).Box({0, 2.65f, 0}, {5.2f, 0.2f, 2});
    frame.SetColor(kSteel).BothSides([&] { frame.Box({2.4f, 1.3f, 0.3f}, {0.14f, 2.6f, 1.3f}, kSideFaces); });
    frame.Box({0, 1.3f, -0.8f}, {4.8f, 2.6f, 0.1f}, kSideFaces);
    // The poster is a mesh of its own because it takes another surface than the frame. Its front
    // stands 5 cm ahead of the back wall's, at -0.7 against -0.75 m.
    MeshBuilder poster;
    poster.SetUvArea(BillboardUv(2)).Box({0, 1.45f, -0.75f}, {4, 2, 0.1f}, kFrontFace);
    return {{{Surface::Plain, Range::Near, frame.Build()}, {Surface::Signs, Range::Near, poster.Build()}}};
}

Prop Parasol() {
    // Keep this even: the colours alternate, so with an odd number the last panel would match the
    // first one beside it.
    constexpr int kPanels = 8;
    MeshBuilder mesh;
    mesh.SetColor(kCream).Cylinder({}, {0, 2.6f, 0}, 0.05f, 0.05f, 3, false);
    for (int i = 0; i < kPanels; ++i) {
        const Vec3 a = Lift(Bearing(360.0f * i / kPanels) * 1.7f, 2.2f);
        const Vec3 b = Lift(Bearing(360.0f * (i + 1) / kPanels) * 1.7f, 2.2f);
        mesh.SetColor(i % 2 == 0 ? kWhite : Color::Hex(0xF0506A)).Triangle({0, 2.9f, 0}, a, b);
    }
    return PlainProp(Range::Near, mesh);
}

Prop SailingBoat() {
    MeshBuilder mesh;
    mesh.SetColor(kWhite).Extrude({{-1.4f, -4.5f}, {-1.8f, 1}, {0, 6}, {1.8f, 1}, {1.4f, -4.5f}}, 0, 1.1f);
    // The sails are flat and lie in the plane x = 0, where their mirror image is the same triangle
    // facing the other way. That makes them visible from both sides.
    mesh.BothSides([&] {
        mesh.SetColor(kCream).Triangle({0, 2, -4.4f}, {0, 14, 0.8f}, {0, 2, 0.8f});
        mesh.SetColor(Color::Hex(0xF2705C)).Triangle({0, 1.8f, 1.1f}, {0, 12, 1.1f}, {0, 1.6f, 5.8f});
    });
    return PlainProp(Range::Far, mesh);
}

Prop OilDrums() {
    constexpr Vec3 kDrums[] = {{0, 0, 0}, {0.62f, 0, 0.1f}, {0.3f, 0, 0.62f}};
    constexpr std::uint32_t kPaints[] = {0x2F6FB0, 0xD8432F, 0xF2B02E};
    MeshBuilder mesh;
    // Position and paint are paired by index. The drums are 0.58 m across and their middles at
    // least 0.61 m apart, so they do not cut into each other.
    for (int i = 0; i < 3; ++i) {
        mesh.SetColor(Color::Hex(kPaints[i])).Push(kDrums[i]).Lathe({{0.29f, 0}, {0.29f, 0.88f}, {0, 0.88f}}, 6);
        // Without this the next drum's offset would be added to this one's.
        mesh.Pop();
    }
    return PlainProp(Range::Near, mesh);
}

/// The crates take the container's ribs, which at this size read as slats.
Prop Pallets() {
    constexpr Color kPine = Color::Hex(0xC79A62);
    constexpr Color kWrap = Color::Hex(0xE8E6DE);
    MeshBuilder boards;
    MeshBuilder crates;
    crates.SetColor(Color::Hex(0xB98150)).SetUvArea({{0, 0}, {0.2f, 1}});
    for (const float x : {-0.65f, 0.65f}) {
        boards.SetColor(kPine).Box({x, 0.07f, 0}, {1.2f, 0.14f, 1.0f}, kStandingFaces);
        crates.Box({x, 0.59f, 0}, {1.1f, 0.9f, 0.9f}, kStandingFaces);
    }
    // Each layer rests on the one below: the lower pallets end at 0.14 m, the crates at 0.59 +
    // 0.45 = 1.04, this pallet at 1.18 and the wrapped load at 1.98. A change to one height moves
    // all that is above it.
    boards.Box({-0.1f, 1.11f, 0.05f}, {1.2f, 0.14f, 1.0f}, kStandingFaces);
    boards.SetColor(kWrap).Box({-0.1f, 1.58f, 0.05f}, {1.1f, 0.8f, 0.9f}, kStandingFaces);
    return {{{Surface::Plain, Range::Near, boards.Build()}, {Surface::Container, Range::Near, crates.Build()}}};
}

/// Its forks point forward. Each axle is one box, which from the side passes for its two wheels.
Prop Forklift() {
    constexpr Color kBody = Color::Hex(0xF5B52A);
    constexpr Color kTyre = Color::Hex(0x1C1E24);
    MeshBuilder mesh;
    mesh.SetColor(kBody).Box({0, 0.68f, -0.2f}, {1.15f, 0.85f, 1.9f}, kStandingFaces);
    mesh.Box({0, 0.73f, -1.25f}, {1.15f, 0.95f, 0.4f}, kStandingFaces); // the counterweight
    mesh.SetColor(kTyre).Box({0, 1.35f, -0.45f}, {0.5f, 0.5f, 0.45f}, kStandingFaces);
    // Each axle is centred at half its height, so that it touches the ground, and at 1.3 m against
    // the body's 1.15 it shows 7.5 cm of tyre on either side.
    mesh.Box({0, 0.3f, 0.3f}, {1.3f, 0.6f, 0.6f}, kStandingFaces);
    mesh.Box({0, 0.25f, -0.9f}, {1.3f, 0.5f, 0.5f}, kStandingFaces);
    mesh.SetColor(kSteel);
    // The four pillars run from 1.1 m, the top of the body, to the cab's roof at 2.3 m.
    for (const float x : {-0.5f, 0.5f}) {
        mesh.Box({x, 1.7f, 0.35f}, {0.07f, 1.2f, 0.07f}, kSideFaces);
        mesh.Box({x, 1.7f, -1.05f}, {0.07f, 1.2f, 0.07f}, kSideFaces);
        mesh.Box({x * 0.5f, 0.08f, 1.2f}, {0.12f, 0.06f, 1.1f}, kStandingFaces); // the forks
    }
    mesh.Box({0, 2.3f, -0.35f}, {1.15f, 0.06f, 1.5f}, kStandingFaces); // the roof of the cab
    mesh.Box({0, 1.35f, 0.68f}, {0.9f, 2.6f, 0.1f}, kSideFaces);       // the mast
    return PlainProp(Range::Near, mesh);
}

Prop Bollard() {
    MeshBuilder mesh;
    mesh.SetColor(Color::Hex(0x2A2D33)).Lathe({{0.22f, 0}, {0.2f, 0.45f}, {0.3f, 0.55f}, {0, 0.66f}}, 4);
    return PlainProp(Range::Near, mesh);
}

/// A lumpy ball of leaves, darker underneath.
void AddCrown(MeshBuilder& mesh, Rng& rng, Vec3 middle, float radius, Color leaves) {
    // Shaped as a ball of unit size and scaled only when it is appended, so that the lumps and the
    // shading keep their proportions at any radius.
    MeshBuilder ball;
    ball.Ellipsoid({}, {1, 0.85f, 1}, 7, 4);
    const Vec3 phase{rng.Range(0.0f, 6.0f), rng.Range(0.0f, 6.0f), rng.Range(0.0f, 6.0f)};
    ball.Edit(0, [&](Vertex& vertex) {
        const Vec3 at = vertex.position;
        // The share of full leaf colour goes from about 0.03 at the bottom, where y is -0.85, to
        // 0.97 at the top. The sine shifts it by up to 0.2, which breaks up the even gradient.
        vertex.color = Lerp(leaves * Color{0.55f, 0.62f, 0.66f}, leaves,
                            at.y * 0.55f + 0.5f + 0.2f * std::sin(at.x * 9 + at.z * 5 + phase.x));
        // The shift depends on nothing but the position and the crown's phase, so vertices that
        // coincide move together and the ball stays closed. It is at most 0.17 of the radius on
        // each axis, 0.46 m for a crown of 2.7 m.
        vertex.position += 0.17f * glm::sin(Vec3{at.y + at.z, at.z - at.x, at.x + at.y} * 4.0f + phase);
    });
    mesh.SetColor(kWhite).Push(middle, Euler(0, rng.Range(0.0f, 60.0f), 0), Vec3{radius}).Append(ball.ToMesh());
    mesh.Pop();
}

/// From afar only the trunk and the main crown are drawn.
Prop Tree(Rng& rng, Color leaves) {
    MeshBuilder body;
    body.SetColor(Color::Hex(0x5E4433)).Cylinder({}, {0, 5, 0}, 0.26f, 0.15f, 4, false);
    // The crown reaches down to about 6.8 - 0.85 * 2.7 = 4.5 m, which hides the trunk's end at 5
    // m.
    AddCrown(body, rng, {0, 6.8f, 0}, 2.7f, leaves);
    MeshBuilder boughs;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 middle{side * 1.7f, rng.Range(4.9f, 5.7f), rng.Range(-1.0f, 1.0f)};
        AddCrown(boughs, rng, middle, rng.Range(1.6f, 2.0f), leaves.Shaded(rng.Range(0.85f, 1.0f)));
    }
    return {{{Surface::Plain, Range::Middle, body.Build()}, {Surface::Plain, Range::Near, boughs.Build()}}};
}

Prop Palm(Rng& rng, float height, float lean) {
    constexpr int kFronds = 11;
    const Vec3 top{0, height, lean};
    MeshBuilder trunk;
    // Halfway up, the trunk has made only 0.3 of its lean, so it curves: with a lean of 1.6 m it
    // is 0.48 m out at the middle.
    trunk.SetColor(Color::Hex(0x9A7B5C)).Tube({{}, {0, height * 0.5f, lean * 0.3f}, top}, 0.22f, 4);
    MeshBuilder fronds;
    for (int i = 0; i < kFronds; ++i) {
        // Even and odd fronds take their pitch from separate ranges, which gives the crown two
        // layers.
        const float droop = i % 2 == 0 ? rng.Range(-35.0f, -15.0f) : rng.Range(0.0f, 22.0f);
        fronds.Push(top, Euler(droop, 360.0f * i / kFronds, rng.Range(-30.0f, 30.0f)));
        fronds.SetUvArea({{0, 0}, {1, 0.5f}})
            .Quad({-0.4f, 0, 0}, {-0.85f, 0.6f, 2.1f}, {0.85f, 0.6f, 2.1f}, {0.4f, 0, 0});
        // The outer half goes on where the inner one stops, at 2.1 m out and the middle of the
        // texture, so the picture runs unbroken from root to tip.
        fronds.SetUvArea({{0, 0.5f}, {1, 1}});
        fronds.Quad({-0.85f, 0.6f, 2.1f}, {-0.35f, -0.8f, 4.3f}, {0.35f, -0.8f, 4.3f}, {0.85f, 0.6f, 2.1f});
        fronds.Pop();
    }
    return {{{Surface::Plain, Range::Middle, trunk.Build()}, {Surface::Frond, Range::Middle, fronds.Build()}}};
}

// A box that stands on the ground, centred on the prop's origin. The width is the full one, not a
// half.
Bounds Upright(float width, float height) {
    return {{-width / 2, 0, -width / 2}, {width / 2, height, width / 2}};
}

/// A trunk or mast that no car moves.
Prop Firm(Prop prop, float width, float height) {
    // Only the post is set; the falling boxes, mass and breaking speed keep their defaults.
    prop.footing = Footing{.post = Upright(width, height)};
    return prop;
}

/// A thin post or trunk that snaps off at its foot, with what it carries: an arm over the road, or a crown.
Prop Snaps(Prop prop, float width, float height, Bounds top, float mass, float breaking_speed) {
    const Bounds post = Upright(width, height);
    // The post counts twice: as the obstacle while it stands, and with the top as the shape of
    // what falls.
    prop.footing = Footing{.post = post, .falls = {post, top}, .mass = mass, .breaking_speed = breaking_speed};
    return prop;
}

// Closing speeds in m/s. A car that only noses into a post or a young tree is stopped by it.
constexpr float kPostSnaps = 4;
constexpr float kTreeSnaps = 7;

} // namespace

const Props& GetProps() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Props props = [] {
        // The fixed seed repeats the same trees in each run. The initializers below run in the
        // order they are written, so a tree or palm added or moved changes the shape of those
        // after it.
        Rng rng(11);
        // Street trees are young and slim; a park grows its own, which stand firm.
        const auto tree = [&](std::uint32_t leaves) {
            // The crown's box takes its half width from the main crown's radius of 2.7 m, not from
            // the boughs.
            return Snaps(Tree(rng, Color::Hex(leaves)), 0.5f, 5, {{-2.7f, 4, -2.7f}, {2.7f, 9.5f, 2.7f}}, 300,
                         kTreeSnaps);
        };
        const auto palm = [&](float height, float lean) {
            // The top box follows the lean: for a height of 9 and a lean of 0.9 it spans 8 to 9.5
            // m up and 0.1 to 1.7 m along z. It covers the heart of the crown, not the fronds,
            // which reach 4.3 m.
            return Snaps(Palm(rng, height, lean), 0.44f, height,
                         {{-0.8f, height - 1, lean - 0.8f}, {0.8f, height + 0.5f, lean + 0.8f}}, 180, kTreeSnaps);
        };
        // The sizes are typed in to match the meshes, so a change to one needs the other. The
        // lamp's post is 2 * 0.13 = 0.26 m wide, and its top box ends where the housing does, at
        // 3.1 + 0.65 = 3.75 m.
        return Props{
            .street_lamp = Snaps(StreetLamp(), 0.26f, 8, {{-0.25f, 8, 0}, {0.25f, 9.35f, 3.75f}}, 90, kPostSnaps),
            .lantern = Snaps(Lantern(), 0.4f, 4.2f, {{-0.42f, 4.2f, -0.42f}, {0.42f, 5.3f, 0.42f}}, 70, kPostSnaps),
            .traffic_light = Snaps(TrafficLight(), 0.28f, 6, {{0, 5.8f, -0.2f}, {7.8f, 6.7f, 0.4f}}, 120, kPostSnaps),
            .floodlight = Firm(Floodlight(), 0.6f, 18),
            .bench = Bench(),
            .hydrant_and_bin = HydrantAndBin(),
            .bus_shelter = BusShelter(),
            .parasol = Parasol(),
            .sailing_boat = SailingBoat(),
            .oil_drums = OilDrums(),
            .pallets = Pallets(),
            .forklift = Forklift(),
            .bollard = Bollard(),
            .green_trees = {tree(0x6FAE4A), tree(0x579C52), tree(0x8DB846)},
            .autumn_trees = {tree(0xE8A23A), tree(0xD9683A), tree(0x8DB846), tree(0x6FAE4A), tree(0xE3C148)},
            .palms = {palm(9, 0.9f), palm(11, 1.6f), palm(12.5f, 0.5f)},
        };
    }();
    return props;
}

} // namespace sidestreet::content::city
