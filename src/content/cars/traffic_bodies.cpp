#include "content/cars/traffic_bodies.h"

#include <vector>

#include "content/art/effects.h"
#include "content/cars/bodywork/assembly.h"
#include "content/cars/designs/designs.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

struct TrafficArt {
    bodywork::Art body;
    MeshRef wheel;
};

MeshRef WheelMesh(const bodywork::WheelDesign& wheels) {
    constexpr int kSides = 12;
    MeshBuilder builder;
    const auto half = [&] {
        builder.Push({}, Euler(0, 0, -90), {wheels.radius, wheels.width, wheels.radius});
        builder.SetColor(Color::Grey(0.1f)).Lathe({{1.0f, 0.4f}, {0.64f, 0.5f}}, kSides);
        const std::uint32_t cap = builder.VertexCount();
        builder.Lathe({{0.64f, 0.5f}, {0.0f, 0.54f}}, kSides);
        // Alternate light and dark corners read as spokes, and show that the wheel turns.
        builder.Edit(cap, [&](Vertex& vertex) {
            const Vec2 offset{vertex.position.y, vertex.position.z};
            const bool gap = glm::length(offset) > 0.01f && std::cos(std::atan2(offset.y, offset.x) * kSides / 2) < 0;
            vertex.color = Color::Grey(gap ? 0.2f : 0.82f);
        });
        builder.Pop();
    };
    builder.BothSides(half);
    const Vec3 tread = kRight * wheels.width * 0.4f;
    builder.SetColor(Color::Grey(0.1f)).Push({}, Euler(0, 0, -90));
    builder.Lathe({{wheels.radius, -tread.x}, {wheels.radius, tread.x}}, kSides);
    return builder.Build();
}

const TrafficArt& ArtOf(TrafficBodyId body) {
    static const std::vector<TrafficArt> art = [] {
        std::vector<TrafficArt> all;
        for (int i = 0; i < kTrafficBodyCount; ++i) {
            const bodywork::Design& design = DesignOf(static_cast<TrafficBodyId>(i));
            all.push_back({bodywork::BuildTrafficArt(design), WheelMesh(design.wheels)});
        }
        return all;
    }();
    return art.at(static_cast<std::size_t>(body));
}

} // namespace

TrafficDimensions DimensionsOf(TrafficBodyId body) {
    const bodywork::Design& design = DesignOf(body);
    const Bounds box = design.Box();
    return {design.wheels.wheelbase, design.Track(), design.wheels.radius, box.center(), box.size()};
}

Node& AddTrafficBody(Node& car, TrafficBodyId body) {
    const Bounds box = DesignOf(body).Box();
    AddCarShadow(car.AddChild("shadow", kForward * box.center().z), {box.size().x, box.size().z});
    Node& node = car.AddChild("Body");
    ArtOf(body).body.PutOn(node);
    return node;
}

void AddTrafficWheel(Node& wheel, TrafficBodyId body) {
    wheel.Add<MeshRenderer>(ArtOf(body).wheel, Material{.name = "Wheel"});
}

} // namespace sidestreet::content
