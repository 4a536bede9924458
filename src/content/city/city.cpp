#include "content/city/city.h"

#include "content/art/skies.h"
#include "content/city/districts/districts.h"
#include "content/city/layout.h"
#include "content/city/scenery/shade_bake.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"
#include "engine/render/scene_lighting.h"
#include "engine/scene/node.h"
#include "game/drive/mesh_combine.h"

namespace sidestreet::content {
namespace {

using namespace city;

constexpr float kWallFriction = 0.1f; // a car that brushes a wall slides on along it
constexpr float kRoofAllowance = 2;   // m of a bulk's height that may be a pitched roof, which hides less than a wall

const Scenery& CityScenery() {
    static const Scenery scenery = BuildDistricts(GetRoadGraph());
    return scenery;
}

Lighting CityLighting() {
    Lighting lighting = GoldenHour();
    static const ShadeMap shade = BakeShade(CityScenery(), lighting.to_sun);
    lighting.shade = shade;
    return lighting;
}

void AddBatch(Node& block, const Batch& batch) {
    const Material& material = MaterialOf(batch.surface);
    Node& node = block.AddChild(material.name);
    MeshRenderer& renderer = node.Add<MeshRenderer>(nullptr, material);
    renderer.draw_distance = static_cast<float>(batch.range);
    renderer.mesh = batch.shapes;
    if (batch.props.empty()) return;
    for (const Piece& piece : batch.props) {
        Node& prop = node.AddChild("prop", piece.pose.position, piece.pose.rotation);
        prop.SetLocalScale(piece.scale);
        prop.Add<MeshRenderer>().mesh = piece.mesh;
    }
    node.Add<Mesh_Combine>();
}

void AddColliders(Node& root) {
    root.AddChild("Ground")
        .Add<SceneryCollider>(std::vector<SceneryCollider::Box>{{{0, -5, 0}, {1400, 10, 1400}}})
        .friction = kRoadFriction;
    std::vector<SceneryCollider::Box> boxes;
    for (const std::vector<Wall>& walls : {StreetWalls(GetRoadGraph()), CityScenery().walls}) {
        for (const Wall& wall : walls) {
            const Station face{(wall.from + wall.to) / 2.0f, Normalized(wall.to - wall.from)};
            boxes.push_back({Lift(face.Offset(wall.depth / 2), wall.height / 2),
                             {wall.depth, wall.height, glm::distance(wall.from, wall.to)},
                             face.ToPose().rotation});
        }
    }
    root.AddChild("Walls").Add<SceneryCollider>(std::move(boxes)).friction = kWallFriction;
}

} // namespace

void PrepareCity() {
    GetCityLayout();
    CityScenery();
}

void BuildCity(Node& root) {
    root.Add<SceneLighting>(CityLighting());
    AddColliders(root);
    auto& occluders = root.Add<Occluders>();
    for (const Bulk& bulk : CityScenery().bulks) occluders.Add(bulk.footprint, bulk.height - kRoofAllowance);
    for (const std::vector<Batch>& batches : CityScenery().blocks) {
        Node& block = root.AddChild("Block");
        for (const Batch& batch : batches) AddBatch(block, batch);
    }
}

} // namespace sidestreet::content
