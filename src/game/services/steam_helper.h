#pragma once

#include "engine/core/device.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// Answers to the questions that differ between editions of the game. This one has both ads and purchases.
class SteamHelper : public Component {
public:
    /// The first one created; null in a scene without one.
    static SteamHelper* instance();

    static bool CheckIfSupportedADS_Platform() { return true; }
    static bool CheckIfNotSupportedIAP_Platform() { return false; }
    static bool CheckIfComputer() { return Device::IsDesktop(); }

    void OnCreate() override { testBuild = false; }

    bool testBuild = false;
};

} // namespace sidestreet
