/*
 * Supplies the traffic cars with bodies, shadows, wheels and dimensions, all drawn from the same
 * design, so that collider and looks agree. The art for all bodies is built together on first use
 * and then shared by the cars.
 */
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
    bodywork::Art wheel;
};

/// A tyre with a hubcap on both faces, whose dark slots show that it turns.
MeshRef WheelMesh(const bodywork::WheelDesign& wheels, int sides, int slots) {
    MeshBuilder builder;
    builder.BothSides([&] {
        builder.Push({}, Euler(0, 0, -90), {wheels.radius, wheels.width, wheels.radius});
        builder.SetColor(Color::Grey(0.12f)).Lathe({{1.0f, 0.4f}, {0.68f, 0.5f}}, sides);
        builder.SetColor(Color::Grey(0.85f)).Lathe({{0.68f, 0.5f}, {0.0f, 0.5f}}, sides);
        builder.SetColor(Color::Grey(0.08f));
        for (int slot = 0; slot < slots; ++slot) {
            builder.Push({}, Euler(0, 360.0f * slot / slots, 0));
            // Raised 0.03 of the width above the hubcap, so that the two do not flicker in one
            // plane.
            builder.Triangle({0.0f, 0.53f, 0.2f}, {-0.18f, 0.53f, 0.56f}, {0.18f, 0.53f, 0.56f});
            builder.Pop();
        }
        builder.Pop();
    });
    // The tread is drawn once, in metres and outside the mirrored part. 0.4 of the width is where
    // the unit sidewalls start, so the edges meet.
    const float tread = wheels.width * 0.4f;
    builder.SetColor(Color::Grey(0.12f)).Push({}, Euler(0, 0, -90));
    builder.Lathe({{wheels.radius, -tread}, {wheels.radius, tread}}, sides);
    return builder.Build();
}

const TrafficArt& ArtOf(TrafficBodyId body) {
    // Indexed by the enum's value, so kTrafficBodyCount must keep up with TrafficBodyId, or at()
    // throws for the new body.
    static const std::vector<TrafficArt> art = [] {
        std::vector<TrafficArt> all;
        for (int i = 0; i < kTrafficBodyCount; ++i) {
            const bodywork::Design& design = DesignOf(static_cast<TrafficBodyId>(i));
            // The far wheel has 8 sides and no slots.
            all.push_back({bodywork::BuildTrafficArt(design),
                           {WheelMesh(design.wheels, 18, 6), {{.name = "Wheel"}}, WheelMesh(design.wheels, 8, 0)}});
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
    // The box need not be centred between the axles, where the car's origin lies, so the shadow
    // shifts along with it.
    AddCarShadow(car.AddChild("shadow", kForward * box.center().z), {box.size().x, box.size().z});
    Node& node = car.AddChild("Body");
    ArtOf(body).body.PutOn(node);
    return node;
}

void AddTrafficWheel(Node& wheel, TrafficBodyId body) {
    ArtOf(body).wheel.PutOn(wheel);
}

} // namespace sidestreet::content
