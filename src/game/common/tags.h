#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace sidestreet {

namespace tags {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kNetPlayer = "NetPlayer";
inline constexpr std::string_view kBot = "Bot";
inline constexpr std::string_view kPlayerCollider = "PlayerCollider";
inline constexpr std::string_view kEvents = "Events";
inline constexpr std::string_view kCam = "CAM";
inline constexpr std::string_view kBullet = "Bullet";
} // namespace tags

namespace layers {
inline constexpr Layer kScenery = 0;
inline constexpr Layer kCar = 1; // the player's, bots and other players' copies
inline constexpr Layer kTraffic = 2;
inline constexpr Layer kPathPoint = 3;    // triggers that hand traffic its next target
inline constexpr Layer kTrafficSpawn = 4; // what the spawn trigger touches
inline constexpr Layer kPathfinder = 5;   // the spawn trigger
inline constexpr Layer kRaceTrigger = 6;  // invitations and checkpoints
inline constexpr Layer kDebris = 7;       // hinged and torn-off parts
inline constexpr Layer kBullet = 8;
inline constexpr Layer kTrafficSensor = 9; // the volume ahead of a traffic car
} // namespace layers

namespace scenes {
inline constexpr std::string_view kLaunch = "launch";
inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kOpenCity = "open_city";
} // namespace scenes

inline bool ParentHasTag(const Node& node, std::string_view tag) {
    return node.parent() && node.parent()->tag() == tag;
}

} // namespace sidestreet
