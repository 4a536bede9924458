#include "content/city/city.h"

#include <array>
#include <map>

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
// Of the road under a car that lies on its side or roof. The hull's own friction is low, so that it glances off walls;
// against the road together they make the scrape of steel on asphalt.
constexpr float kRoadFriction = 5;
constexpr float kTownSize = 1400;   // m across
constexpr float kRoofAllowance = 2; // m of a bulk's height that may be a pitched roof, which hides less than a wall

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

/// Which ends of each wall (its start, then its end) meet the next wall of the same line: one that goes on from
/// where it stops, at least as high, turning by no more than a bend.
std::vector<std::array<bool, 2>> JoinedEnds(std::span<const Wall> walls) {
    constexpr float kSameCorner = 0.01f; // m
    constexpr float kMostBend = 30;      // degrees; sharper turns are corners, whose ends are sides of the line
    const auto cell = [](Vec2 point) {
        return std::pair{std::lround(point.x / kSameCorner), std::lround(point.y / kSameCorner)};
    };
    std::map<std::pair<long, long>, std::vector<size_t>> starts;
    for (size_t i = 0; i < walls.size(); ++i) starts[cell(walls[i].from)].push_back(i);

    std::vector<std::array<bool, 2>> joined(walls.size());
    for (size_t i = 0; i < walls.size(); ++i) {
        const auto found = starts.find(cell(walls[i].to));
        if (found == starts.end()) continue;
        const Vec2 in = Normalized(walls[i].to - walls[i].from);
        for (const size_t next : found->second) {
            const Vec2 out = Normalized(walls[next].to - walls[next].from);
            if (next == i || glm::distance(walls[i].to, walls[next].from) > kSameCorner ||
                glm::dot(in, out) < std::cos(Radians(kMostBend))) {
                continue;
            }
            joined[i][1] = joined[i][1] || walls[next].height >= walls[i].height;
            joined[next][0] = joined[next][0] || walls[i].height >= walls[next].height;
        }
    }
    return joined;
}

void AddColliders(Node& root) {
    AddGround(root, Vec2{kTownSize});
    std::vector<SceneryCollider::Box> boxes;
    for (const std::vector<Wall>& walls : {StreetWalls(GetRoadGraph()), CityScenery().walls}) {
        const std::vector<std::array<bool, 2>> joined = JoinedEnds(walls);
        for (size_t i = 0; i < walls.size(); ++i) {
            const Wall& wall = walls[i];
            const Station face{(wall.from + wall.to) / 2.0f, Normalized(wall.to - wall.from)};
            const Quat rotation = face.ToPose().rotation;
            // The box's own z runs one way or the other along the wall.
            const Vec3 length = rotation * Vec3{0, 0, 1};
            const bool onward = glm::dot(Vec2{length.x, length.z}, wall.to - wall.from) > 0;
            boxes.push_back({Lift(face.Offset(wall.depth / 2), wall.height / 2),
                             {wall.depth, wall.height, glm::distance(wall.from, wall.to)},
                             rotation,
                             onward ? joined[i] : std::array{joined[i][1], joined[i][0]}});
        }
    }
    root.AddChild("Walls").Add<SceneryCollider>(std::move(boxes)).friction = kWallFriction;
}

} // namespace

Node& AddGround(Node& parent, Vec2 size) {
    constexpr float kDepth = 10; // m
    Node& ground = parent.AddChild("Ground");
    ground.Add<SceneryCollider>(std::vector<SceneryCollider::Box>{{{0, -kDepth / 2, 0}, {size.x, kDepth, size.y}}})
        .friction = kRoadFriction;
    return ground;
}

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
