#include <gtest/gtest.h>

#include "content/city/city.h"
#include "content/city/layout.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_lighting.h"

namespace sidestreet::content {
namespace {

// m from the player's car that photo mode can fly: its leash pulls the camera back by 1 % of the way every 0.02 s,
// which holds one flying away at the boosted 50 m/s at 100 m.
constexpr float kPhotoReach = 110;

/// Which points of a grid over the plan have something drawn over them that faces the sky.
class Coverage {
public:
    Coverage(Vec2 low, Vec2 high, float spacing)
        : low_(low),
          spacing_(spacing),
          columns_(Count(high.x - low.x)),
          rows_(Count(high.y - low.y)),
          covered_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_)) {}

    /// A triangle as (x, z), clockwise seen from above.
    void Cover(Vec2 a, Vec2 b, Vec2 c) {
        const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        const int first_column = std::max(0, Index(low.x - low_.x)),
                  last_column = std::min(columns_ - 1, Index(high.x - low_.x) + 1);
        const int first_row = std::max(0, Index(low.y - low_.y)),
                  last_row = std::min(rows_ - 1, Index(high.y - low_.y) + 1);
        for (int row = first_row; row <= last_row; ++row) {
            for (int column = first_column; column <= last_column; ++column) {
                const Vec2 point = At(column, row);
                // Clockwise from above is anticlockwise in the plan's (x, z), where each side keeps the inside on
                // its left.
                if (side(a, b, point) <= 0 && side(b, c, point) <= 0 && side(c, a, point) <= 0)
                    covered_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)] =
                        true;
            }
        }
    }

    std::vector<Vec2> Holes() const {
        std::vector<Vec2> holes;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                if (!covered_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)])
                    holes.push_back(At(column, row));
            }
        }
        return holes;
    }

private:
    int Count(float length) const { return static_cast<int>(std::ceil(length / spacing_)) + 1; }
    int Index(float offset) const { return static_cast<int>(std::floor(offset / spacing_)); }
    Vec2 At(int column, int row) const { return low_ + Vec2{column, row} * spacing_; }

    Vec2 low_;
    float spacing_;
    int columns_, rows_;
    std::vector<bool> covered_;
};

bool HidesWhatIsBelow(Shading shading) {
    switch (shading) {
        case Shading::Cutout:
        case Shading::Blended:
        case Shading::SunShadow:
        case Shading::Decal:
        case Shading::Additive:
        case Shading::Neon:
            return false;
        default:
            return true;
    }
}

/// Every opaque triangle of the city that faces the sky and is drawn from at least `sight` away.
template <class Visit>
void ForEachSkywardTriangle(float sight, Visit&& visit) {
    World::ForEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!renderer.enabled() || !renderer.mesh || renderer.draw_distance < sight) return;
        const Mesh& mesh = *renderer.mesh;
        const Mat4& transform = renderer.node().world_matrix();
        for (size_t i = 0; i < mesh.submeshes.size(); ++i) {
            const Material& material = renderer.materials[std::min(i, renderer.materials.size() - 1)];
            if (!HidesWhatIsBelow(material.shading)) continue;
            const Submesh& run = mesh.submeshes[i];
            for (std::uint32_t j = run.first_index; j + 2 < run.first_index + run.index_count; j += 3) {
                std::array<Vec3, 3> corners;
                for (int k = 0; k < 3; ++k)
                    corners[k] = Vec3(transform * Vec4(mesh.vertices[mesh.indices[j + k]].position, 1.0f));
                if (glm::cross(corners[1] - corners[0], corners[2] - corners[0]).y <= 0) continue;
                visit(Vec2{corners[0].x, corners[0].z}, Vec2{corners[1].x, corners[1].z},
                      Vec2{corners[2].x, corners[2].z});
            }
        }
    });
}

std::string Describe(const std::vector<Vec2>& holes) {
    std::string text = std::to_string(holes.size()) + " holes, such as";
    for (size_t i = 0; i < holes.size(); i += std::max<size_t>(1, holes.size() / 12))
        text += " (" + std::to_string(static_cast<int>(holes[i].x)) + ", " +
                std::to_string(static_cast<int>(holes[i].y)) + ")";
    return text;
}

// Looking down from anywhere that photo mode can take the camera, there is ground or a roof under every point, drawn
// from as far away as the haze lets anything be seen: the back lots of the blocks, the land and the sea beyond.
TEST(CityGround, IsWholeUnderEveryPointThatPhotoModeCanSeeFromAbove) {
    Engine engine;
    Node& city = World::Create("city");
    BuildCity(city);
    const float sight = city.Get<SceneLighting>()->lighting.haze_distance;
    const Bounds& reachable = GetCityLayout().bounds;
    const Vec2 low = Vec2{reachable.min.x, reachable.min.z} - kPhotoReach;
    const Vec2 high = Vec2{reachable.max.x, reachable.max.z} + kPhotoReach;

    Coverage flown(low, high, 2);
    Coverage seen(low - sight, high + sight, 25);
    ForEachSkywardTriangle(sight, [&](Vec2 a, Vec2 b, Vec2 c) {
        flown.Cover(a, b, c);
        seen.Cover(a, b, c);
    });
    const std::vector<Vec2> under = flown.Holes();
    EXPECT_TRUE(under.empty()) << "where photo mode flies: " << Describe(under);
    const std::vector<Vec2> beyond = seen.Holes();
    EXPECT_TRUE(beyond.empty()) << "as far as it sees: " << Describe(beyond);
}

} // namespace
} // namespace sidestreet::content
