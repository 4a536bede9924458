#include <gtest/gtest.h>

#include <map>

#include "content/city/plan/road_graph.h"
#include "content/city/scenery/building_kit.h"
#include "content/city/scenery/streets.h"

namespace sidestreet::content::city {
namespace {

/// The batches of one block, built in the world's frame, where a lot's street lies toward -z.
std::vector<Batch> BuildBlock(const std::function<void(SceneryBuilder&)>& build) {
    SceneryBuilder scenery;
    build(scenery);
    scenery.EndBlock();
    return std::move(scenery.Finish().blocks.front());
}

const Mesh* Find(const std::vector<Batch>& block, Surface surface, Range range) {
    for (const Batch& batch : block) {
        if (batch.surface == surface && batch.range == range && batch.shapes) return batch.shapes.get();
    }
    return nullptr;
}

bool Faces(const Vertex& vertex, Vec3 direction) {
    return glm::dot(Normalized(vertex.normal), direction) > 0.99f;
}

struct FrontCase {
    Facade facade;
    bool piers;
    bool ledges;
};

// What each street front should show of its painting in relief.
constexpr FrontCase kFronts[] = {
    {Facade::CurtainWall, true, true}, {Facade::Ribbon, false, true},  {Facade::Piers, true, true},
    {Facade::Brick, true, true},       {Facade::Stucco, true, true},   {Facade::Ashlar, true, true},
    {Facade::Balconies, true, true},   {Facade::Seaside, false, true}, {Facade::Warehouse, true, true},
};

TEST(StreetFronts, StandOutOfTheWallAndCarryItsPaintingOn) {
    for (const FrontCase& front : kFronts) {
        SCOPED_TRACE(static_cast<int>(front.facade));
        const Mass mass = UpperFloors({.width = 20}, 12, 3, front.facade, kWhite);
        const std::vector<Batch> block = BuildBlock([&](SceneryBuilder& scenery) { AddMass(scenery, mass); });
        const Mesh* wall = Find(block, SurfaceOf(front.facade), Range::Far);
        const Mesh* relief = Find(block, SurfaceOf(front.facade), Range::Close);
        ASSERT_TRUE(wall && relief);

        // The wall's own texture mapping on its street side, which the relief must continue.
        std::vector<Vertex> face;
        for (const Vertex& vertex : wall->vertices) {
            if (Faces(vertex, -kForward) && std::abs(vertex.position.z - mass.Front()) < 0.01f) face.push_back(vertex);
        }
        ASSERT_EQ(face.size(), 4u);
        const auto [left, right] = std::ranges::minmax(face, {}, [](const Vertex& v) { return v.position.x; });
        const auto [low, high] = std::ranges::minmax(face, {}, [](const Vertex& v) { return v.position.y; });
        const auto wall_uv = [&](Vec3 at) {
            return Vec2{Lerp(left.uv.x, right.uv.x, (at.x - left.position.x) / (right.position.x - left.position.x)),
                        Lerp(low.uv.y, high.uv.y, (at.y - low.position.y) / (high.position.y - low.position.y))};
        };

        bool sideways = false, level = false;
        float nearest = mass.Front();
        for (const Vertex& vertex : relief->vertices) {
            nearest = std::min(nearest, vertex.position.z);
            EXPECT_LE(vertex.position.z, mass.Front() + 0.001f) << "relief stands behind the wall";
            EXPECT_GE(vertex.position.x, left.position.x - 0.001f);
            EXPECT_LE(vertex.position.x, right.position.x + 0.001f);
            const Vec3 normal = Normalized(vertex.normal);
            sideways |= std::abs(normal.x) > 0.5f;
            level |= std::abs(normal.y) > 0.5f;
            // A face seen edge on from the street is thinner than a pixel and draws as a broken line.
            EXPECT_LT(normal.z, -0.3f) << "a face turns its edge to the street";
            // Every face shows the painting of the wall where it stands, so none draws a line the wall lacks.
            const Vec2 expected = wall_uv(vertex.position);
            EXPECT_NEAR(vertex.uv.x, expected.x, 1e-3f);
            EXPECT_NEAR(vertex.uv.y, expected.y, 1e-3f);
        }
        EXPECT_LT(nearest, mass.Front() - 0.1f);
        EXPECT_EQ(sideways, front.piers);
        EXPECT_EQ(level, front.ledges);
    }
}

TEST(StreetFronts, ShopFramesTurnNoEdgeToTheStreet) {
    for (const float width : {9.0f, 13.0f, 26.0f}) {
        SCOPED_TRACE(width);
        const std::vector<Batch> block =
            BuildBlock([&](SceneryBuilder& scenery) { AddGroundFloor(scenery, {.width = width}, Premises::Shop); });
        const Mesh* frame = Find(block, Surface::Plain, Range::Close);
        ASSERT_TRUE(frame);
        bool sideways = false, level = false;
        for (const Vertex& vertex : frame->vertices) {
            const Vec3 normal = Normalized(vertex.normal);
            sideways |= std::abs(normal.x) > 0.5f;
            level |= normal.y < -0.5f;
            EXPECT_LT(normal.z, -0.3f) << "a face turns its edge to the street";
            EXPECT_LE(vertex.position.z, 0.001f) << "the frame stands behind the shop fronts";
            EXPECT_LE(std::abs(vertex.position.x), width / 2 + 0.001f) << "the frame reaches into the next lot";
        }
        EXPECT_TRUE(sideways) << "pilasters";
        EXPECT_TRUE(level) << "the cornice's underside";
    }
}

TEST(StreetFronts, FollowTheLotsStreetAndSpareTowers) {
    const std::vector<Batch> block = BuildBlock([](SceneryBuilder& scenery) {
        AddMass(scenery, {{0, 20}, {30, 30}, 0, 30, Facade::CurtainWall, kWhite});
        // A lot on the north side of a street: it looks south, and its back wall stands at z = -12.
        scenery.SetFrame({{0, 0}, {0, -1}});
        AddMass(scenery, UpperFloors({.width = 20}, 12, 3, Facade::Brick, kWhite));
    });
    const Mesh* brick = Find(block, SurfaceOf(Facade::Brick), Range::Close);
    ASSERT_TRUE(brick);
    for (const Vertex& vertex : brick->vertices) EXPECT_GT(vertex.position.z, -0.001f);
    EXPECT_EQ(Find(block, SurfaceOf(Facade::CurtainWall), Range::Close), nullptr);
}

TEST(StreetFronts, KerbstonesKeepTheirLengthAlongEveryStreet) {
    constexpr float kTwoStones = 1.8f; // m: one repeat of the kerb's texture along v
    const RoadGraph& graph = GetRoadGraph();
    int edges = 0;
    for (int way = 0; way < static_cast<int>(graph.ways.size()); way += 7) {
        SCOPED_TRACE(way);
        const std::vector<Batch> block =
            BuildBlock([&](SceneryBuilder& scenery) { AddRoadway(scenery, graph, way, District::Downtown); });
        const Mesh* kerb = Find(block, Surface::Kerb, kPavementRange);
        ASSERT_TRUE(kerb);
        // The foot of the kerb's face, a quarter of the way across its texture, runs along the kerb line itself.
        const auto on_foot = [&](std::uint32_t i) { return std::abs(kerb->vertices[i].uv.x - 0.25f) < 1e-4f; };
        for (size_t t = 0; t < kerb->indices.size(); t += 3) {
            for (int corner = 0; corner < 3; ++corner) {
                const std::uint32_t from = kerb->indices[t + corner];
                const std::uint32_t to = kerb->indices[t + (corner + 1) % 3];
                if (!on_foot(from) || !on_foot(to)) continue;
                const Vertex& a = kerb->vertices[from];
                const Vertex& b = kerb->vertices[to];
                EXPECT_NEAR(std::abs(b.uv.y - a.uv.y) * kTwoStones, glm::distance(a.position, b.position), 0.01f);
                ++edges;
            }
        }
        // Where one stretch of kerb meets the next, the joints run on.
        std::map<std::pair<int, int>, float> v_at;
        for (std::uint32_t i = 0; i < kerb->vertices.size(); ++i) {
            if (!on_foot(i)) continue;
            const Vertex& vertex = kerb->vertices[i];
            const std::pair<int, int> key{static_cast<int>(std::round(vertex.position.x * 1000)),
                                          static_cast<int>(std::round(vertex.position.z * 1000))};
            if (const auto [seen, fresh] = v_at.try_emplace(key, vertex.uv.y); !fresh) {
                EXPECT_NEAR(vertex.uv.y, seen->second, 1e-3f) << "a joint jumps";
            }
        }
    }
    EXPECT_GT(edges, 100);
}

} // namespace
} // namespace sidestreet::content::city
