/*
 * Makes the nodes that carry a wheel and the suspension parts behind it, sized from the dimensions
 * of the body. Upright and caliper are modelled once for a right wheel of radius 1, then scaled to
 * the wheel and mirrored for the left; the arms are modelled in metres and only turned. What moves
 * with a wheel hangs on its hub, while the pivots hang on the axle's root, so a hub can move
 * without taking them along. The nodes are handed back as pointers for the caller to pose.
 */
#include "content/cars/bodies.h"
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/meshing.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

using namespace bodywork;

// Shorter than the distance at which the wheels change to their far meshes, so these parts are
// gone by then.
constexpr float kSuspensionDistance = 9.0f; // m: beyond it the wheels hide these parts

/// The upright with its spring, for a right wheel of radius 1.
const Art& UprightArt() {
    static const Art art = [] {
        // Inboard is -x here, as a right wheel faces +x. The red spring leans inboard as it rises.
        Shell shell = Block({-0.42f, 0.0f, 0.0f}, {0.14f, 0.7f, 0.2f}, 0.0f, kGunmetal);
        Append(shell, Pipe({{-0.55f, -0.1f, 0.0f}, {-0.7f, 0.9f, 0.0f}}, 0.11f, kRed, 5));
        return ToArt(shell, {});
    }();
    return art;
}

/// An arm that reaches along z; a wishbone's two legs stand `spread` metres apart at its inner end.
Art ArmArt(float spread) {
    return ToArt(Solid(kGunmetal,
                       [&](MeshBuilder& b) {
                           const auto leg = [&] {
                               b.Cylinder({}, {spread * 0.5f, 0.0f, 0.36f}, 0.014f, 0.014f, 4, false);
                           };
                           // Without a spread the mirrored leg would lie exactly on the first, so
                           // a rod is drawn once.
                           spread > 0 ? b.BothSides(leg) : leg();
                       }),
                 {});
}

/// The caliper, for a right wheel of radius 1. It stays put while the disc turns with the rim.
const Art& CaliperArt() {
    static const Art art = [] {
        Outline outline;
        // Four points on an arc of radius 0.63, just outside the disc's 0.58, from -15 to 45
        // degrees once the 15 are added. The inner corners then follow from last to first, so the
        // outline does not cross itself.
        for (const float degrees : {-30.0f, -10.0f, 10.0f, 30.0f}) {
            outline.push_back(Vec2{-std::cos(Radians(degrees + 15)), std::sin(Radians(degrees + 15))} * 0.63f);
        }
        outline.push_back(outline[3] * 0.68f);
        outline.push_back(outline[0] * 0.68f);
        return ToArt(Fin(outline, 0.0f, 0.12f, {Surface::Gloss, {0.9f, 0.1f, 0.06f}}), {});
    }();
    return art;
}

Node& AddGear(Node& parent, const char* name, Vec3 position, const Art& art) {
    Node& node = parent.AddChild(name, position);
    art.PutOn(node);
    node.Require<MeshRenderer>().draw_distance = kSuspensionDistance;
    return node;
}

SuspensionSide AddSuspensionSide(Node& axle, const BodyDimensions& size, bool front, bool left) {
    static const Art wishbone = ArmArt(0.26f), rod = ArmArt(0.0f);
    constexpr float kHubInset = 0.05f; // m by which a hub stands inboard of its wheel
    const float out = left ? -1.0f : 1.0f;
    const Vec3 handed = Vec3{out, 1.0f, 1.0f} * size.wheel_radius;
    // Measured from the hub, which is itself inset. With a tyre 0.2 m wide the arms start at 0.1
    // m, while the tyre's inner side is at 0.05 m, so they clear it by kHubInset.
    const float inner_face = -out * size.tyre_width * 0.5f;

    SuspensionSide side;
    side.hub = &axle.AddChild(left ? "Left" : "Right",
                              {out * (size.track * 0.5f - kHubInset), size.wheel_radius - kOriginHeight, 0.0f});
    AddGear(*side.hub, "Upright", {}, UprightArt()).SetLocalScale(handed);
    // Undoes the inset to get back to the wheel's middle, then goes out by 0.06 of the width, the
    // height at which TyreMesh puts the disc. Change the two together.
    side.brake_disc = &AddGear(*side.hub, "Brake", {out * (kHubInset + size.tyre_width * 0.06f), 0, 0}, CaliperArt());
    side.brake_disc->SetLocalScale(handed);
    side.lower_arm = &AddGear(*side.hub, "Lower Arm", {inner_face, -0.1f, 0.0f}, wishbone);
    side.upper_arm = &AddGear(*side.hub, "Upper Arm", {inner_face, 0.11f, 0.0f}, wishbone);
    side.steering_rod = &AddGear(*side.hub, front ? "Steering Rod" : "Toe Link", {inner_face, 0.0f, -0.12f}, rod);
    // The arms reach along +z, and this turns them inboard: to -x on the right, to +x on the left.
    for (Node* arm : {side.lower_arm, side.upper_arm, side.steering_rod})
        arm->SetLocalEuler({0.0f, -90.0f * out, 0.0f});
    return side;
}

} // namespace

Node& AddWheelMount(Node& visual_wheel, BodyId body, bool left) {
    const BodyDimensions size = DimensionsOf(body);
    // The rim set is mirrored when it is fitted, so it already faces left.
    Node& mount = visual_wheel.AddChild("WHEEL", {}, Euler(0.0f, left ? 0.0f : 180.0f, 0.0f));
    // The division cancels the scale of the corner above, so the wheel ends up in metres. Width
    // goes to x because the axle lies along it.
    mount.SetLocalScale(Vec3{size.tyre_width, size.wheel_radius, size.wheel_radius} / kCornerScale);
    mount.AddChild("front1");
    mount.AddChild("WheelAsset");
    return mount;
}

SuspensionNodes AddSuspension(Node& parent, BodyId body, bool front) {
    const BodyDimensions size = DimensionsOf(body);
    const float hub_y = size.wheel_radius - kOriginHeight;
    Node& root = parent.AddChild(front ? "Front Suspension" : "Rear Suspension",
                                 kForward * size.wheelbase * (front ? 0.5f : -0.5f));
    return {.root = &root,
            .left = AddSuspensionSide(root, size, front, true),
            .right = AddSuspensionSide(root, size, front, false),
            .lower_arm_pivot = &root.AddChild("Lower Pivot", {0.0f, hub_y - 0.06f, 0.0f}),
            .upper_arm_pivot = &root.AddChild("Upper Pivot", {0.0f, hub_y + 0.13f, 0.0f}),
            .steering_rod_pivot = &root.AddChild("Rod Pivot", {0.0f, hub_y, -0.12f})};
}

} // namespace sidestreet::content
