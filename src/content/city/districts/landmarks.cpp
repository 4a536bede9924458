/*
 * Builds the large sights at the city's edge: the big wheel on its pier, the lighthouse, the
 * bridge and the wooded hills. AddLandmarks runs the builders in turn and closes a block after
 * each, so that no two share one. The first three set a frame and work in local coordinates, while
 * a hill is shaped directly in the city's. Nearly all of it is drawn at Range::Horizon, and the
 * positions are fixed; only the pines draw random numbers.
 */
#include "content/city/districts/districts.h"
#include "content/city/scenery/building_kit.h"
#include "content/city/scenery/props.h"

namespace sidestreet::content::city {
namespace {

constexpr Color kRed = Color::Hex(0xD9402F);

/// On a pier at the foot of the south avenue, face on to it.
void AddBigWheel(SceneryBuilder& scenery) {
    constexpr int kCabins = 18;
    constexpr float kRadius = 29;
    // With a radius of 29 m the rim comes down to 6 m above the ground.
    constexpr Vec3 kHub{0, 35, 62};
    scenery.SetFrame({{0, -460}, {0, -1}});
    // Box is placed by its underside here, so subtracting kSeaLevel from 0.1 gives 1.4 m of height
    // and a top at 0.1. The walkway ends at z = 50, where the platform under the wheel begins.
    scenery.Box(Range::Horizon, Color::Hex(0xB58A5E), {0, kSeaLevel, 25}, {22, 0.1f - kSeaLevel, 50});
    scenery.Box(Range::Horizon, Color::Hex(0xB58A5E), {0, kSeaLevel, 64}, {72, 0.1f - kSeaLevel, 28});
    AddBanner(scenery, Banner::Funfair, {0, 6, 3}, 22);
    for (const float side : {-1.0f, 1.0f}) {
        scenery.Box(Range::Far, kCream, {side * 10.4f, 0, 3.6f}, {1.2f, 10, 1});
        for (const float z : {-5.0f, 5.0f})
            scenery.Beam(Range::Horizon, kWhite, {side * 14, 0, kHub.z + z}, kHub, 1.3f);
        for (float z = 12; z < 50; z += 12) scenery.Place(GetProps().lantern, {{side * 10, z}});
    }
    // Cabins are 20 degrees apart. For the last one, i + 1 is a full turn, so the rim closes on
    // its first point.
    const auto rim = [&](int cabin, float radius) {
        return kHub + Euler(0, 0, 360.0f * cabin / kCabins) * kUp * radius;
    };
    for (int i = 0; i < kCabins; ++i) {
        scenery.Beam(Range::Horizon, kWhite, kHub, rim(i, kRadius), 0.45f);
        scenery.Beam(Range::Horizon, Glowing(0xFF5FA0), rim(i, kRadius), rim(i + 1, kRadius), 0.8f);
        scenery.Beam(Range::Horizon, Glowing(0xFFE08A), rim(i, kRadius * 0.62f), rim(i + 1, kRadius * 0.62f), 0.5f);
        scenery.Draw(Surface::Plain, Range::Horizon, Color::FromHsv(i / 6.0f, 0.65f, 0.95f))
            .Ellipsoid(rim(i, kRadius) - Vec3{0, 1.9f, 1}, {1.9f, 1.7f, 1.9f}, 6, 3);
    }
    scenery.Draw(Surface::Plain, Range::Horizon, Glowing(0xFFE08A)).Ellipsoid(kHub, Vec3{2.6f}, 8, 4);
}

void AddLighthouse(SceneryBuilder& scenery) {
    constexpr int kBands = 5;
    constexpr float kBand = 7; // m
    scenery.SetFrame({{-455, -500}});
    MeshBuilder& mesh = scenery.Draw(Surface::Plain, Range::Horizon, Color::Hex(0x7A6E68));
    mesh.Lathe({{22, kSeaLevel}, {16, 2.5f}, {8, 5}, {0, 5}}, 7, 0);
    for (int i = 0; i < kBands; ++i) {
        // A band begins with the radius at which the one below ends: 5 to 4.6 m, then 4.6 to 4.2.
        // The fifth ends at 3 m, the radius from which the gallery starts.
        mesh.SetColor(i % 2 == 0 ? kWhite : kRed)
            .Lathe({{5 - 0.4f * i, 5 + kBand * i}, {4.6f - 0.4f * i, 5 + kBand * (i + 1)}}, 12);
    }
    mesh.SetColor(kSteel).Lathe({{3, 39}, {4.4f, 40}, {4.4f, 41}, {0, 41}}, 12);
    mesh.SetColor(kLampGlow).Lathe({{2.3f, 41}, {2.3f, 44.5f}}, 8);
    mesh.SetColor(kRed).Lathe({{0, 44.5f}, {3.2f, 44.5f}, {0, 48}}, 8);
}

/// Leaves the headland north of the boulevard and crosses the bay into the haze.
void AddBridge(SceneryBuilder& scenery) {
    constexpr float kSpan = 260;
    constexpr float kDeck = 24;
    constexpr float kTower = 88;
    constexpr int kHangers = 12;
    scenery.SetFrame({{-735, -40}, Bearing(205)});
    // Its middle is at z = 370 and its length 1040 m, so the deck runs from -150 to 890, well
    // beyond the towers at 60, 320 and 580.
    scenery.Box(Range::Horizon, kRed, {0, kDeck, 2 * kSpan - 150}, {18, 3.5f, 4 * kSpan}, kAllFaces);
    for (float tower = 0; tower < 3; ++tower) {
        const float z = tower * kSpan + 60;
        for (const float height : {kDeck + 26, kDeck + 44, kTower - 4})
            scenery.Box(Range::Horizon, kRed, {0, height, z}, {18, 3.5f, 3}, kAllFaces);
        for (const float x : {-9.0f, 9.0f}) {
            scenery.Box(Range::Horizon, kRed, {x, kSeaLevel, z}, {4, kTower + 3, 5});
            const auto cable = [&](int i) {
                // Runs from -1 to 1 over the span's halves on both sides of the tower. Squaring
                // the distance from the end makes the cable sag: 88 m at the tower, 44.5 halfway
                // and 30 at the end, where it meets the neighbouring tower's cable.
                const float share = 2.0f * i / kHangers - 1; // 0 at the tower
                return Vec3{x, Lerp(kDeck + 6, kTower, (1 - std::abs(share)) * (1 - std::abs(share))),
                            z + share * kSpan / 2};
            };
            for (int i = 0; i < kHangers; ++i) {
                scenery.Beam(Range::Horizon, kRed, cable(i), cable(i + 1), 1.1f);
                scenery.Beam(Range::Horizon, kRed, cable(i), {x, kDeck, cable(i).z}, 0.45f);
            }
        }
    }
}

struct Hill {
    Vec2 at;
    float radius;
    float height;
};

constexpr Hill kHills[] = {{{-720, 130}, 150, 62},  {{-780, 340}, 210, 120}, {{-640, 660}, 170, 105},
                           {{-340, 770}, 210, 135}, {{-40, 760}, 190, 95},   {{730, 170}, 150, 48}};

/// One on every face of the slopes.
void AddPines(SceneryBuilder& scenery, const Mesh& slopes) {
    Rng& rng = scenery.rng;
    const auto corner = [&](size_t index) { return slopes.vertices[slopes.indices[index]].position; };
    // Three indices make one face. The point is taken along one edge and then part of the way to
    // the third corner, so it always lies on the face.
    for (size_t i = 0; i < slopes.indices.size(); i += 3) {
        const Vec3 on_edge = Lerp(corner(i), corner(i + 1), rng.Range(0.0f, 1.0f));
        const Vec3 foot = Lerp(on_edge, corner(i + 2), rng.Range(0.1f, 0.7f));
        const Color needles = Color::Hex(0x2F6B42).Shaded(rng.Range(0.75f, 1.2f));
        MeshBuilder& mesh = scenery.Draw(Surface::Mottle, Range::Horizon, needles);
        // A cone of unit height scaled to the tree's size. Its foot starts 0.1 below the ground,
        // 1.1 to 1.9 m once scaled, so that no gap shows on the downhill side.
        mesh.Push(foot, {}, Vec3{rng.Range(11.0f, 19.0f)}).Lathe({{0.33f, -0.1f}, {0, 1}}, 5, 90);
        mesh.Pop();
    }
}

void AddHill(SceneryBuilder& scenery, const Hill& hill) {
    MeshBuilder mound;
    // A mound of radius 1, brought to the hill's size and place in the edit below.
    mound.Lathe({{1, 0}, {0.85f, 0.26f}, {0.62f, 0.56f}, {0.34f, 0.76f}, {0, 0.82f}}, 12);
    mound.Edit(0, [&](Vertex& vertex) {
        const Vec3 at = vertex.position;
        // Varies the height by up to 20% either way. Radius and height shift the waves, so that
        // hills do not repeat one shape. The rim has y = 0 and stays at sea level whatever the
        // bump.
        const float bump = 1 + 0.2f * std::sin(at.x * 7 + hill.radius) * std::cos(at.z * 6 + hill.height);
        vertex.position = Lift(hill.at + Flatten(at) * hill.radius, kSeaLevel + at.y * bump * hill.height);
    });
    // Taken after the edit, since moving the vertices changes the slopes. The pines need this same
    // mesh to stand on the finished ground.
    const Mesh slopes = WithNormals(mound.ToMesh(), 0);
    scenery.Draw(Surface::Mottle, Range::Horizon, Color::Hex(0x4F8F46)).Append(slopes);
    AddPines(scenery, slopes);
}

} // namespace

void AddLandmarks(SceneryBuilder& scenery) {
    for (const auto add : {AddBigWheel, AddLighthouse, AddBridge}) {
        add(scenery);
        scenery.EndBlock();
    }
    for (const Hill& hill : kHills) {
        AddHill(scenery, hill);
        scenery.EndBlock();
    }
}

} // namespace sidestreet::content::city
