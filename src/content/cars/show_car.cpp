/*
 * Puts together a car for display: body, paint, then for each axle its suspension and two wheels.
 * Colours are set by material name on whatever already hangs below a node, so a part has to be
 * added before it is tinted.
 */
#include "content/cars/show_car.h"

#include "content/cars/designs/designs.h"
#include "content/cars/rims.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

constexpr float kRimTintGain = 1.4f; // as a fitted wheel brightens its rim colour

void Tint(Node& root, std::string_view material_name, Color color) {
    root.Walk([&](Node& node) {
        if (auto* renderer = node.Get<MeshRenderer>()) {
            renderer->ForMaterialsNamed(material_name, [&](Material& material) { material.color = color; });
        }
    });
}

} // namespace

Node& AddShowWheel(Node& parent, int rim, Color tint) {
    Node& set = parent.AddChild("Rims");
    AddRimSet(set);
    // Relies on AddRimSet hanging rim i as child i of a fresh node. The tyre comes after them and
    // stays as it is.
    for (int other = 0; other < kRimCount; ++other) set.child(other).SetActive(other == rim);
    Tint(set, "Rim", tint);
    return set;
}

BodyNodes AddShowCar(Node& root, BodyId body, Color paint) {
    const BodyNodes nodes = AddBody(root, body);
    Tint(root, "Body", paint);
    const BodyDimensions size = DimensionsOf(body);
    for (const bool front : {true, false}) {
        AddSuspension(root, body, front);
        for (const bool left : {true, false}) {
            Node& corner =
                root.AddChild("Corner", {size.track * (left ? -0.5f : 0.5f), size.wheel_radius - kOriginHeight,
                                         size.wheelbase * (front ? 0.5f : -0.5f)});
            corner.SetLocalScale(kCornerScale);
            // The mirroring makes the set, built to face +x, face left, as AddWheelMount expects;
            // the mount then turns the right wheels round.
            AddShowWheel(AddWheelMount(corner, body, left), size.stock_rim,
                         Color::FromRgb(size.stock_rim_color * kRimTintGain))
                .SetLocalScale({-1, 1, 1});
        }
    }
    return nodes;
}

Color ShowColor(BodyId body) {
    return Color::FromRgb(DesignOf(body).show_color);
}

} // namespace sidestreet::content
