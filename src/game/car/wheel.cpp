/*
 * Builds the rim set under a car's wheel and applies its looks: which rim shows, its colour and
 * the fitment. Creation stores the node handles and the resting position first, because the rim
 * set-up and later adjustments start from them. Fitment values are clamped before they reach a
 * transform or the suspension.
 */
#include "game/car/wheel.h"

#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/car/car.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr float kBrightestRim = 3; // the length of its colour

// std::clamp would pass a NaN through, as comparisons with it are false, so it becomes 0, the
// neutral fitment.
float WithinRange(float fitment) {
    return std::isnan(fitment) ? 0 : std::clamp(fitment, -0.5f, 0.5f);
}

void TintRim(const Node& node, Color tint) {
    if (auto* renderer = node.Get<MeshRenderer>()) {
        renderer->ForMaterialsNamed("Rim", [&](Material& material) { material.color = tint; });
    }
}

} // namespace

void Wheel::OnCreate() {
    car = node().parent()->Require<Car>();
    wheel = node().At("Wheel");
    collider = node().At("Collider");
    default_pos = node().local_position();
    SetUpWheel();
}

void Wheel::SetUpWheel() {
    Node& mount = wheel->At("WHEEL");
    for (std::string_view old_rims : {"front1", "WheelAsset", "Rims"}) {
        if (Node* old = mount.Find(old_rims)) old->Destroy();
    }
    Node& rims = World::Instantiate(rim_asset, mount.pose(), &mount);
    rims.SetName("Rims");
    rims.SetLocalPosition({});
    rims.SetLocalRotation({});
    rims.SetLocalScale({-1, 1, 1});
}

void Wheel::SetRim(int index) {
    const Node& rims = Rims();
    // The loop stops short of the tyre, which keeps its state whichever rim shows.
    for (int rim = 0; rim < RimCount(); ++rim) rims.child(rim).SetActive(rim == index);
    wheel->SetActive(index >= 0);
    collider->SetActive(index >= 0);
}

int Wheel::RimCount() const {
    return Rims().child_count() - 1; // the last child is the tyre
}

void Wheel::LoadColor(float r, float g, float b) {
    // The same on a copy as on its owner's car, however bright the owner's save has it.
    const Color tint = Color::FromRgb(ClampLength(Vec3{r, g, b}, kBrightestRim)) * 1.4f;
    // The tyre is visited too, but only materials named "Rim" take the tint.
    for (const Node* rim : Rims().Children()) {
        TintRim(*rim, tint);
        for (const Node* piece : rim->Children()) TintRim(*piece, tint);
    }
}

void Wheel::LoadSavedAdjust() {
    const CarKeys keys = car->keys();
    const auto saved = [](const std::string& key) { return SaveBridge::GetFloatOP(key, 0); };
    LoadAdjust(saved(keys.Radius(wheel_position)), saved(keys.Camber(wheel_position)),
               saved(keys.Height(wheel_position)), saved(keys.Spacer(wheel_position)));
}

void Wheel::LoadAdjust(float radius, float new_camber, float height, float spacer) {
    camber = WithinRange(new_camber);
    node().SetLocalEuler({0, 0, camber * 15 * direction});

    // At an offset of 0.9, a radius of 0.5 gives 0.9 + 0.5 / 11, about 0.945; the width keeps the
    // offset alone.
    const float size = radius_offset + WithinRange(radius) / 11;
    node().SetLocalScale({radius_offset, size, size});

    // Measured from default_pos, so repeated calls do not add up.
    const float outward = WithinRange(spacer) / 14 + (wide_body ? wide_body_offset : 0);
    node().SetLocalPosition(default_pos - kRight * (outward * direction));

    // The range maps to about 0.09 to 0.37, so the distance stays above zero.
    collider->Require<WheelCollider>().settings.suspension_distance = WithinRange(height) / 3.5f + 0.23f;
}

Node& Wheel::Rims() const {
    return wheel->At("WHEEL/Rims");
}

} // namespace sidestreet
