#include "content/city/city.h"

#include "content/art/skies.h"
#include "content/city/layout.h"
#include "content/city/plan/walls.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/scene/node.h"

namespace sidestreet::content {

using namespace city;

void PrepareCity() {
    GetCityLayout();
}

void BuildCity(Node& root) {
    root.Add<SceneLighting>(GoldenHour());
    MeshBuilder mesh;
    mesh.SetColor(Color::Grey(0.3f));
    for (const auto& [a, b, c] : GetCityLayout().drivable) mesh.Triangle(a, b, c);
    mesh.SetColor(Color::Grey(0.7f));
    std::vector<SceneryCollider::Box> boxes{{{0, -5, 0}, {2000, 10, 2000}}};
    for (const Wall& wall : StreetWalls(GetRoadGraph())) {
        const Vec2 along = Normalized(wall.to - wall.from);
        const Vec2 middle = (wall.from + wall.to + RightOf(along) * wall.depth) / 2.0f;
        boxes.push_back({Lift(middle, wall.height / 2),
                         {wall.depth, wall.height, glm::distance(wall.from, wall.to)},
                         LookRotation(Lift(along))});
        mesh.Push(boxes.back().center, boxes.back().rotation).Box({}, boxes.back().size);
        mesh.Pop();
    }
    root.Add<SceneryCollider>(boxes);
    root.Add<MeshRenderer>(mesh.Build(), Material{});
}

} // namespace sidestreet::content
