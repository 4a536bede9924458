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
#include "game/drive/breakaway.h"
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

/// Posts that a car can snap off: merged block by block like the rest, but apart from it, so that one that falls
/// leaves the others standing.
void AddLooseProps(Node& block, std::span<const LooseProp> props) {
    std::map<std::pair<Surface, Range>, Node*> groups;
    for (const LooseProp& loose : props) {
        const Footing& footing = *loose.prop->footing;
        Node& post = block.AddChild("post", loose.pose.position, loose.pose.rotation);
        post.SetLocalScale(loose.scale);
        post.Add<BoxCollider>(footing.post.size(), footing.post.center()).friction = kWallFriction;
        Breakaway& breakaway = post.Add<Breakaway>();
        breakaway.falls = footing.falls;
        breakaway.mass = footing.mass;
        breakaway.breaking_speed = footing.breaking_speed;

        for (const Prop::Part& part : loose.prop->parts) {
            Node*& group = groups[{part.surface, part.range}];
            if (!group) {
                group = &block.AddChild(std::string(MaterialOf(part.surface).name) + " posts");
                group->Add<MeshRenderer>(nullptr, MaterialOf(part.surface)).draw_distance =
                    static_cast<float>(part.range);
            }
            Node& look = group->AddChild("prop", loose.pose.position, loose.pose.rotation);
            look.SetLocalScale(loose.scale);
            look.Add<MeshRenderer>(part.mesh, MaterialOf(part.surface)).draw_distance = static_cast<float>(part.range);
            look.SetActive(false);
            breakaway.looks.emplace_back(look);
        }
    }
    for (const auto& [surface, group] : groups) MergeLooks(*group);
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
    const Scenery& scenery = CityScenery();
    for (size_t i = 0; i < scenery.blocks.size(); ++i) {
        Node& block = root.AddChild("Block");
        for (const Batch& batch : scenery.blocks[i]) AddBatch(block, batch);
        AddLooseProps(block, scenery.loose_props[i]);
    }
}

} // namespace sidestreet::content
