/*
 * Checks car and traffic models by measuring their triangles instead of comparing them with stored
 * meshes. `TrianglesOf` gathers what is switched on, with positions in the world, and the tests
 * then take bounds, look at the car from a chosen side through `Look`, or lay the triangles out in
 * texture space. `Weights` underlies both the looking and the laying out. Because hidden nodes are
 * left out, a part has to be switched on, by `Fit` or by hand, before it is measured. The intake
 * test works on the facets of the designs themselves and needs no engine.
 */
#include "content/cars/bodies.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "content/cars/bodywork/body_in_white.h"
#include "content/cars/bodywork/parts.h"
#include "content/cars/designs/designs.h"
#include "content/cars/rims.h"
#include "content/cars/show_car.h"
#include "content/cars/traffic_bodies.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace sidestreet::content {
namespace {

/// Corners in the world.
using Triangle = std::array<Vertex, 3>;

/// The triangles on show under `root` whose material's name contains `material`.
std::vector<Triangle> TrianglesOf(Node& root, std::string_view material) {
    std::vector<Triangle> triangles;
    root.Walk([&](Node& node) {
        const auto* renderer = node.Get<MeshRenderer>();
        if (!renderer || !node.active() || renderer->lies_on_ground) return;
        const Mesh& mesh = *renderer->mesh;
        for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
            if (!renderer->materials.at(s).NameContains(material)) continue;
            for (std::uint32_t i = 0; i < mesh.submeshes[s].index_count; ++i) {
                // Each third index opens a new triangle: index 4 goes to corner 1 of the second
                // one.
                if (i % 3 == 0) triangles.emplace_back();
                Vertex& corner = triangles.back()[i % 3] =
                    mesh.vertices[mesh.indices[mesh.submeshes[s].first_index + i]];
                // Only the position is moved into the world; normal and texture coordinates stay
                // as the mesh has them.
                corner.position = node.ToWorldPoint(corner.position);
            }
        }
    });
    return triangles;
}

Bounds BoundsOf(const std::vector<Triangle>& triangles) {
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vertex& corner : triangle) bounds.Include(corner.position);
    }
    return bounds;
}

// Twice the signed area of the triangle between the two vectors; positive when `b` lies
// counterclockwise of `a`, with y pointing up.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The weights of three corners at a point inside them.
std::optional<Vec3> Weights(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Each corner's weight is the area of the triangle opposite it over the whole area. Dividing
    // by the signed whole makes either winding work. For corners (0,0), (1,0), (0,1) and the point
    // (0.25,0.25) the weights are 0.5, 0.25 and 0.25.
    const Vec3 weights = Vec3{Cross(b - point, c - point), Cross(c - point, a - point), Cross(a - point, b - point)} /
                         Cross(b - a, c - a);
    // A point exactly on an edge counts as outside, so neighbours never both claim it, but a
    // sample on their seam may hit neither. A triangle without area yields NaN or mixed signs and
    // is refused too.
    return weights.x > 0 && weights.y > 0 && weights.z > 0 ? std::optional(weights) : std::nullopt;
}

/// What someone with the given right and up sees first at `point` of that view.
std::optional<Vertex> Look(const std::vector<Triangle>& triangles, Vec3 right, Vec3 up, Vec2 point) {
    // The order of the factors matters: swapped, the view would come from the opposite side and
    // `Look` would return the farthest surface.
    const Vec3 ahead = glm::cross(right, up);
    const auto flat = [&](const Vertex& v) { return Vec2{glm::dot(v.position, right), glm::dot(v.position, up)}; };
    std::optional<Vertex> first;
    for (const auto& [a, b, c] : triangles) {
        const std::optional<Vec3> w = Weights(flat(a), flat(b), flat(c), point);
        if (!w) continue;
        const Vertex hit{.position = a.position * w->x + b.position * w->y + c.position * w->z,
                         .uv = a.uv * w->x + b.uv * w->y + c.uv * w->z};
        // The smaller distance along `ahead` is nearer. Winding is not considered, so back faces
        // can be hit as well.
        if (!first || glm::dot(hit.position - first->position, ahead) < 0) first = hit;
    }
    return first;
}

// Runs each test once per body. Members are initialised in the order they are declared, so the
// engine exists before the car, and the car before its body is added; keep that order.
class BodyTest : public testing::TestWithParam<int> {
protected:
    // Shows the same variant in all groups at once and hides the rest; variant 0 is the stock car.
    void Fit(int variant) {
        for (Node* group : nodes.part_groups) {
            for (Node* part : group->Children()) part->SetActive(part->sibling_index() == variant);
        }
    }

    Engine engine;
    const BodyId body = static_cast<BodyId>(GetParam());
    const BodyDimensions size = DimensionsOf(body);
    Node& car = World::Create("Car", {kUp * kOriginHeight});
    const BodyNodes nodes = AddShowCar(car, body, kWhite);
};

TEST_P(BodyTest, StartsStockAndOffersFourDifferentPartsOfEachGroup) {
    EXPECT_FALSE(car.At("LOD").active());
    for (std::size_t i = 0; i < kPartGroupNames.size(); ++i) {
        Node& group = car.At("Model").At(kPartGroupNames[i]);
        ASSERT_EQ(group.child_count(), kPartVariantCount);
        for (Node* part : group.Children()) EXPECT_EQ(part->active(), part->sibling_index() == 0);
    }
    for (Node* group : nodes.part_groups) {
        // A shape is told by its triangle count and the diagonal of its bounds. Two variants alike
        // in both fall together in the set, which then comes out too small.
        std::set<std::pair<std::size_t, float>> shapes;
        for (int variant = 0; variant < kPartVariantCount; ++variant) {
            Fit(variant);
            EXPECT_NE(group->child(variant).Get<MeshRenderer>(), nullptr) << group->name() << variant;
            const std::vector<Triangle> triangles = TrianglesOf(*group, "");
            shapes.emplace(triangles.size(), glm::length(BoundsOf(triangles).size()));
        }
        EXPECT_EQ(shapes.size(), kPartVariantCount) << group->name();
    }
    for (Node* bumper : car.At("Model/Rear Bumper").Children()) {
        EXPECT_NEAR(bumper->At("pos").position().z, size.exhaust.z, 0.25f);
    }
}

TEST_P(BodyTest, ListsEveryBrakeLamp) {
    car.Walk([&](Node& node) {
        if (auto* renderer = node.Get<MeshRenderer>()) {
            renderer->ForMaterialsNamed("brakes", [&](Material&) {
                EXPECT_EQ(std::ranges::count(nodes.brake_lamps, &node), 1) << node.name();
            });
        }
    });
    // Without a single brake triangle the walk above would pass having checked nothing.
    EXPECT_FALSE(TrianglesOf(car, "brakes").empty());
}

// Paints every body triangle onto a grid over the livery and counts how often each texel is hit,
// once for each variant.
TEST_P(BodyTest, LiveryIslandsNeitherOverlapNorMirror) {
    constexpr int kTexels = 768;
    for (int variant = 0; variant < kPartVariantCount; ++variant) {
        Fit(variant);
        std::vector<int> owners(kTexels * kTexels);
        int covered = 0, shared = 0, mirrored = 0;
        for (const auto& [a, b, c] : TrianglesOf(car, "Body")) {
            const glm::ivec2 low = glm::floor(glm::min(a.uv, glm::min(b.uv, c.uv)) * float{kTexels});
            const glm::ivec2 high = glm::floor(glm::max(a.uv, glm::max(b.uv, c.uv)) * float{kTexels});
            // Coordinates must stay below 1: exactly 1 would give texel 768, outside the grid.
            ASSERT_TRUE(low.x >= 0 && low.y >= 0 && high.x < kTexels && high.y < kTexels);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    // A texel belongs to a triangle when its centre does: texel 10 is tested at
                    // 10.5 / 768.
                    if (!Weights(a.uv, b.uv, c.uv, (Vec2{x, y} + 0.5f) / float{kTexels})) continue;
                    // The first triangle on a texel counts as covering it, each later one as
                    // sharing it: three on one texel give 1 covered and 2 shared.
                    ++(owners[y * kTexels + x]++ == 0 ? covered : shared);
                    mirrored += Cross(b.uv - a.uv, c.uv - a.uv) > 0; // faces run clockwise
                }
            }
        }
        // Slivers hidden in the joints between pillars and deck are allowed for.
        EXPECT_LT(shared, covered / 400) << "variant " << variant;
        // With 400000 texels covered, fewer than 1000 may be shared and fewer than 400 mirrored.
        // Both comparisons are strict, so a variant that covers nothing fails.
        EXPECT_LT(mirrored, covered / 1000) << "variant " << variant;
    }
}

TEST_P(BodyTest, AVinylIsSquareAndUprightAndItsTwinFacesIt) {
    constexpr float kSide = 0.12f;
    const std::vector<Triangle> paint = TrianglesOf(car, "Body");
    struct Spot {
        const char* name;
        Vec3 right, up;
        Vec2 point;
    };
    // Negated because these two views have `-kForward` as up: the hood spot lies just ahead of the
    // front axle.
    const float hood = -size.wheelbase * 0.5f - 0.013f, roof = -size.gun_mount.z;
    for (const Spot& spot :
         {Spot{"right door", kForward, kUp, {0.113f, 0.571f}}, Spot{"left door", -kForward, kUp, {-0.233f, 0.571f}},
          Spot{"hood", -kRight, -kForward, {-0.057f, hood}}, Spot{"roof", -kRight, -kForward, {0.231f, roof}}}) {
        SCOPED_TRACE(spot.name);
        const auto uv_at = [&](Vec2 offset) {
            // `value()` throws if the spot misses the paint, which fails the test.
            return Look(paint, spot.right, spot.up, spot.point + offset).value().uv;
        };
        for (const Vec2& edge : {Vec2{kSide, 0}, Vec2{0, kSide}}) {
            // A step over the surface, sideways or upwards, must be the same step on the livery
            // once scaled by its span. Stretching, turning or mirroring would each break this.
            EXPECT_LT(glm::distance((uv_at(edge) - uv_at({})) * kLiverySpan, edge), 0.005f);
        }
        // Reflects the view across the car's middle. For the right door, right becomes backward
        // and 0.113 becomes -0.113, which is the same place along the car, seen from the left.
        const Vec3 flip{-1, 1, 1};
        const Vec2 twin = Look(paint, -spot.right * flip, spot.up, spot.point * Vec2{-1, 1}).value().uv;
        // The twin has the same height on the livery and is mirrored about its middle: 0.3 across
        // becomes 0.7.
        EXPECT_LT(glm::distance(twin, Vec2{1.0f - uv_at({}).x, uv_at({}).y}), 1e-4f);
    }
}

TEST_P(BodyTest, ANewVinylStartsInPlainSightOnTheHood) {
    for (const auto& [a, b, c] : TrianglesOf(car, "Body")) {
        // Slightly beside the middle, since a point on a seam at 0.5 would lie in no triangle.
        if (!Weights(a.uv, b.uv, c.uv, {0.501f, 0.5f})) continue;
        // For a unit normal this allows a slope of up to about 37 degrees.
        EXPECT_GT(a.normal.y, 0.8f);
        EXPECT_GT(a.position.z, size.wheelbase * 0.3f);
        return;
    }
    FAIL() << "nothing is mapped to the middle of the livery";
}

TEST_P(BodyTest, TyresMeetTheRoadAndStayInsideTheirArches) {
    const Bounds tyres = BoundsOf(TrianglesOf(car, "Rubber"));
    EXPECT_NEAR(tyres.min.y, 0.0f, 0.005f);

    // Fully lowered on the largest wheels, a tyre rises this far, and must not come through the wing.
    constexpr float kRise = 0.5f / 3.5f / 2.0f + 0.035f;
    const std::vector<Triangle> panels = TrianglesOf(*nodes.model, "");
    for (const float axle : {size.wheelbase * 0.5f, size.wheelbase * -0.5f}) {
        // Seen from above, so the first hit is the outer skin of the wing. The 0.003 offsets move
        // the sample away from edges that may run along the axle, where `Weights` finds nothing.
        const Vertex wing = Look(panels, kRight, kForward, {size.track * 0.5f + 0.003f, axle + 0.003f}).value();
        // `kRise` is about 0.106, so with a wheel radius of 0.33 the wing must be higher than
        // 0.766 over the axle.
        EXPECT_GT(wing.position.y, 2.0f * size.wheel_radius + kRise) << "axle at " << axle;

        // Seen from the right, 0.065 above the top of the tyre, where the first hit is the panel
        // just over the arch.
        const Vertex lip = Look(panels, kForward, kUp, {axle + 0.003f, 2.0f * size.wheel_radius + 0.065f}).value();
        EXPECT_NEAR(lip.position.x, tyres.max.x, 0.025f) << "the tyre is flush with the arch at " << axle;
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, BodyTest, testing::Range(0, kBodyCount));

/// The mouth of an intake is a dark opening inside a painted lip, so that paint and vinyls run on round its edge.
TEST(Intakes, HaveAPaintedLipRoundTheirMouths) {
    using namespace bodywork;
    // Within about 45 degrees of straight ahead.
    const auto facing_forward = [](const Facet& facet) { return glm::normalize(facet.AreaNormal()).z > 0.7f; };
    const auto is_void = [](const Facet& facet) {
        return facet.finish.surface == kVoid.surface && facet.finish.color == kVoid.color;
    };
    int intakes = 0;
    for (int id = 0; id < kBodyCount; ++id) {
        const Design& design = DesignOf(static_cast<BodyId>(id));
        const BodyInWhite body(design, Detail::Full);
        std::vector<std::pair<std::string, Shell>> shells;
        if (std::ranges::count(design.kit.hoods, HoodKit::Scoop))
            shells.emplace_back("hood", Hood(body, HoodKit::Scoop).half);
        if (std::ranges::count(design.extras, Extra::RoofScoop)) {
            // The roof scoop is searched for in the whole body panel with its extras, hence the
            // depth limit further down.
            Piece fixed{body.PanelOf(Panel::Body)};
            AddExtras(fixed, body);
            shells.emplace_back("roof", fixed.half);
        }
        for (const auto& [name, shell] : shells) {
            SCOPED_TRACE(fmt::format("{} scoop of body {}", name, id));
            // The mouth is what faces forward above the opening's lowest point.
            Bounds opening, mouth;
            for (const Facet& facet : shell) {
                if (!facing_forward(facet) || !is_void(facet)) continue;
                for (const Corner& corner : facet.corners) opening.Include(corner.position);
            }
            // The second pass measures from the centre of the opening, so there has to be one.
            ASSERT_FALSE(opening.empty());
            for (const Facet& facet : shell) {
                // Keeps what lies within 0.03 of the opening's depth, so that other forward faces
                // of the shell do not widen the mouth.
                if (!facing_forward(facet) || std::abs(facet.Center().z - opening.center().z) > 0.03f) continue;
                if (facet.finish.surface != Surface::Paint && !is_void(facet)) continue;
                for (const Corner& corner : facet.corners) mouth.Include(corner.position);
            }
            // The mouth includes the opening itself, so a missing lip gives a difference of 0 and
            // fails. Sideways only the greatest x is compared, the shells being halves.
            EXPECT_GT(opening.min.y - mouth.min.y, 0.005f);
            EXPECT_GT(mouth.max.y - opening.max.y, 0.005f);
            EXPECT_GT(mouth.max.x - opening.max.x, 0.005f);
            ++intakes;
        }
    }
    // Guards against designs that no longer list any scoop, which would leave the loop with
    // nothing to check.
    EXPECT_GT(intakes, 1);
}

TEST(RimSet, HoldsTheRimsAndThenATyreThatTakesNoTint) {
    Engine engine;
    Node& set = World::Create("Rims");
    AddRimSet(set);
    ASSERT_EQ(set.child_count(), kRimCount + 1);
    for (Node* child : set.Children()) {
        const int index = child->sibling_index();
        // At first only the first rim and the tyre, which comes last, are on.
        EXPECT_EQ(child->active(), index == 0 || index == kRimCount);
        // Needed before measuring: a hidden rim would yield no triangles and look like the tyre.
        child->SetActive(true);
        EXPECT_EQ(TrianglesOf(*child, "Rim").empty(), index == kRimCount) << child->name();
    }
}

TEST(TrafficBodies, FillTheirCollidersAndPutThePaintWhereTrafficLooksForIt) {
    Engine engine;
    for (int i = 0; i < kTrafficBodyCount; ++i) {
        const auto id = static_cast<TrafficBodyId>(i);
        Node& body = AddTrafficBody(World::Create("Traffic"), id);
        EXPECT_EQ(body.Require<MeshRenderer>().materials[kTrafficPaintMaterial].shading, Shading::Paint);
        const Bounds drawn = BoundsOf(TrianglesOf(body, "Body"));
        // Length and centre together bind both ends: each may be off by at most 0.05 + 0.025 =
        // 0.075.
        EXPECT_NEAR(drawn.size().z, DimensionsOf(id).collider_size.z, 0.05f);
        EXPECT_NEAR(drawn.center().z, DimensionsOf(id).collider_center.z, 0.05f);
    }
}

} // namespace
} // namespace sidestreet::content
