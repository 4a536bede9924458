#include "content/hud/invitation_marker.h"

#include "content/art/theme.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "game/common/tags.h"
#include "game/drive/race/map_event.h"

namespace sidestreet::content {
namespace {

constexpr float kRadius = 7;   // m
constexpr float kLift = 0.07f; // m above the road
constexpr float kSignHeight = 5.4f;
constexpr float kDegreesPerSecond = 24;
// The chase camera hangs about 6.5 m behind the car, so with the camera this far from the middle the car is at the
// ring's edge: the sign stands whole until the car is in the ring, and makes way as it crosses it.
constexpr float kSignWholeAt = 14; // m from the camera, along the ground
constexpr float kSignGoneAt = 8;   // m

/// A point of a profile that is turned about the upright axis.
struct Rim {
    float radius;
    float height;
    float alpha;
};

/// The surface between two rims, over an arc in degrees.
void AddBand(MeshBuilder& mesh, Rim a, Rim b, float from, float to, int pieces) {
    for (int i = 0; i <= pieces; ++i) {
        const Vec3 outward = Euler(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(pieces)), 0) * kForward;
        for (const Rim& rim : {a, b}) {
            mesh.AddVertex(outward * rim.radius + kUp * rim.height, kUp, {}, kWhite.WithAlpha(rim.alpha));
        }
        if (const std::uint32_t end = mesh.VertexCount(); i > 0) mesh.AddQuad(end - 4, end - 3, end - 1, end - 2);
    }
}

MeshRef RingMesh() {
    static const MeshRef ring = [] {
        MeshBuilder mesh;
        AddBand(mesh, {kRadius - 3, kLift, 0}, {kRadius - 0.35f, kLift, 0.4f}, 0, 360, 40);
        AddBand(mesh, {kRadius - 0.35f, kLift, 1}, {kRadius, kLift, 1}, 0, 360, 40);
        for (float from = 0; from < 360; from += 30) {
            AddBand(mesh, {kRadius + 0.4f, kLift, 1}, {kRadius + 0.9f, kLift, 1}, from, from + 17, 2);
        }
        AddBand(mesh, {kRadius, kLift, 0.6f}, {kRadius, 1.9f, 0}, 0, 360, 40);
        return mesh.Build();
    }();
    return ring;
}

/// A shaft of light that shows above the roofs.
MeshRef BeaconMesh() {
    static const MeshRef beacon = [] {
        MeshBuilder mesh;
        AddBand(mesh, {0.25f, kSignHeight + 2, 0}, {0.7f, kSignHeight + 9, 0.55f}, 0, 360, 8);
        AddBand(mesh, {0.7f, kSignHeight + 9, 0.55f}, {2.2f, 130, 0}, 0, 360, 8);
        return mesh.Build();
    }();
    return beacon;
}

/// Submesh 0 is the dark board, and submesh 1 its coloured trim. It faces along z.
MeshRef SignMesh() {
    static const MeshRef sign = [] {
        MeshBuilder mesh;
        const auto slanted = [&](Vec2 low, Vec2 high) {
            const auto corner = [](float x, float y) { return Vec3{x - y * theme::kSlant, y, -0.08f}; };
            mesh.Quad(corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y), corner(low.x, low.y));
        };
        slanted({-4.2f, -1.15f}, {4.2f, 1.15f});
        mesh.SetSubmesh(1);
        slanted({4.35f, -1.15f}, {4.85f, 1.15f});
        slanted({-4.85f, -1.15f}, {-4.35f, 1.15f});
        mesh.Triangle({0.7f, -1.35f, 0}, {-0.7f, -1.35f, 0}, {0, -2.05f, 0});
        return mesh.Build();
    }();
    return sign;
}

/// Gives the marker the colour that its invitation has on the map, and keeps the ring turning. The sign shrinks away
/// once the car is in the ring, as the camera comes under it, where it would fill the top of the screen.
class InvitationLook : public Component {
public:
    void OnStart() override {
        const Color color = Lerp(node().Require<MapEvent>().color, kWhite, 0.25f);
        node().Walk([&](Node& part) {
            MeshRenderer* renderer = part.Get<MeshRenderer>();
            if (renderer) renderer->ForMaterialsNamed("Tint", [&](Material& material) { material.color = color; });
        });
    }
    void OnFrame() override {
        ring->Rotate({0, kDegreesPerSecond * Clock::Delta(), 0});
        const Camera* camera = Camera::Main();
        if (!camera) return;
        Vec3 apart = camera->node().position() - node().position();
        apart.y = 0;
        const float distance = glm::length(apart);
        sign->SetLocalScale(Lerp(0.001f, 1.0f, Clamp01((distance - kSignGoneAt) / (kSignWholeAt - kSignGoneAt))));
    }

    Handle<Node> ring;
    Handle<Node> sign;
};

ui::WorldText& AddLine(Node& sign, std::string name, float height, const ui::TextStyle& style) {
    auto& line = sign.AddChild(std::move(name), {0, height, 0}).Add<ui::WorldText>();
    line.style = style;
    return line;
}

} // namespace

void BuildInvitationMarker(Node& root) {
    root.SetName("Invitation");
    root.SetTag(tags::kEvents);
    root.SetLayer(layers::kRaceTrigger);
    root.Add<SphereCollider>(kRadius).trigger = true;

    auto& invitation = root.Add<MapEvent>();
    Node& sign = root.AddChild("billboard", kUp * kSignHeight);
    sign.Add<MeshRenderer>(SignMesh(),
                           std::vector<Material>{{.shading = Shading::Unlit, .color = theme::kSheet.WithAlpha(1)},
                                                 {.name = "Tint", .shading = Shading::Unlit}});
    invitation.billboard = sign;
    invitation.title = AddLine(sign, "title", 0.38f, theme::kTitle.Sized(1.15f));
    invitation.info = AddLine(sign, "info", -0.6f, theme::kHeading.Sized(0.66f).Colored(theme::kGold));

    const Material light{.name = "Tint", .shading = Shading::Blended};
    Node& ring = root.AddChild("ring");
    ring.Add<MeshRenderer>(RingMesh(), light);
    root.AddChild("beacon").Add<MeshRenderer>(BeaconMesh(), light);
    auto& look = root.Add<InvitationLook>();
    look.ring = ring;
    look.sign = sign;
}

} // namespace sidestreet::content
