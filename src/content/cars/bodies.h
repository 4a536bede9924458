#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace sidestreet {
class Node;
}

// Everything that is seen of a player's car. Places are in the car's own space: its origin lies midway between the
// axles, kOriginHeight above the road. Meshes are built on first use and shared; nothing here adds a rule or a
// collider.
namespace sidestreet::content {

/// The bodies, in catalogue order.
enum class BodyId { Pip, Corso, Regent, Tourer, Mule, Zephyr, Scree, Brawler, Solenne, Apexa };
inline constexpr int kBodyCount = 10;

inline constexpr float kOriginHeight = 0.65f;   // m above the road, at rest with the stock ride height
inline constexpr float kCornerScale = 0.9f;     // the stock scale of a corner node, which wheel art allows for
inline constexpr float kWideBodyOffset = 0.07f; // m that a wide body moves each wheel outward
inline constexpr float kLiverySpan = 9.6f;      // m of bodywork across the livery texture, in u and in v

enum class PartGroup { FrontBumper, RearBumper, Hood, Spoiler, Fenders };
inline constexpr std::array<std::string_view, 5> kPartGroupNames{"Front Bumper", "Rear Bumper", "Hood", "Spoiler",
                                                                 "Fenders"};
inline constexpr int kPartVariantCount = 4;
inline constexpr int kWideFenderVariant = 3;

struct BodyDimensions {
    float wheelbase = 0;    // m
    float track = 0;        // m between the centres of an axle's tyres
    float wheel_radius = 0; // m, as drawn at stock fitment: the hub must be drawn this far above the road
    float tyre_width = 0;   // m
    Vec3 collider_center{0};
    Vec3 collider_size{0};
    Vec3 exhaust{0};   // the mouth of the stock tailpipe
    Vec3 gun_mount{0}; // on the roof, or on the deck of an open car
    int stock_rim = 0; // the rim that suits the body
    Vec3 stock_rim_color{1};
};

BodyDimensions DimensionsOf(BodyId body);

/// A piece that a crash may tear off. Its node's origin is the hinge, about the node's y axis.
struct LoosePart {
    Node* node = nullptr;
    Vec3 center{0}; // of its box, in the node's space
    Vec3 size{0};
};

struct BodyNodes {
    Node* model = nullptr;  // "Model"
    Node* lod = nullptr;    // "LOD", inactive
    Node* shadow = nullptr; // "shadow"
    /// By PartGroup. Each holds its variants, the first one active; those of "Rear Bumper" have a child "pos".
    std::array<Node*, kPartGroupNames.size()> part_groups{};
    Node* exhaust = nullptr;    // "Model/Exhaust": bare, at the tailpipe, with +z pointing out of the pipe
    Node* brake_glow = nullptr; // "Model/Brakes", inactive: the glow to show while braking
    /// Nodes whose renderers have a material named "brakes"; light them with kBrakeLampLow and kBrakeLampHigh.
    std::vector<Node*> brake_lamps;
    std::vector<LoosePart> loose_parts; // the door mirrors, under "Model"
};

inline constexpr float kBrakeLampLow = 0.8f;
inline constexpr float kBrakeLampHigh = 6.0f;

/// Hangs "Model", "LOD" and "shadow" on `car`.
BodyNodes AddBody(Node& car, BodyId body);

/// Hangs "WHEEL" (with "front1" and "WheelAsset") on a corner's visual wheel, sized and turned for the rim set.
Node& AddWheelMount(Node& visual_wheel, BodyId body, bool left);

struct SuspensionSide {
    Node* hub = nullptr; // the others are its children
    Node* lower_arm = nullptr;
    Node* upper_arm = nullptr;
    Node* steering_rod = nullptr;
    Node* brake_disc = nullptr;
};

struct SuspensionNodes {
    Node* root = nullptr;
    SuspensionSide left, right;
    Node* lower_arm_pivot = nullptr;
    Node* upper_arm_pivot = nullptr;
    Node* steering_rod_pivot = nullptr;
};

/// Hangs the visible suspension of one axle on `parent`, whose space must be the car's.
SuspensionNodes AddSuspension(Node& parent, BodyId body, bool front);

struct GunNodes {
    Node* gun = nullptr;
    Node* barrel = nullptr; // spins about its z axis
    Node* muzzle = nullptr; // +z is the line of fire
};

/// Hangs a rotary gun on `parent`, whose space must be the car's, at the body's gun mount.
GunNodes AddGun(Node& parent, BodyId body);

} // namespace sidestreet::content
