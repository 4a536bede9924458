/*
 * Links the garage menu to the quality presets; it keeps no index of its own and asks the quality
 * settings each time it opens.
 */
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

class SettingsScreen {
public:
    explicit SettingsScreen(Menu& menu) : menu_(menu) {}

    void GoSettings();
    void SetQualityLevel(int index);

    // Set by the scene.
    Handle<ui::Text> settings_current_quality;
    std::vector<Handle<Node>> quality_lamps; // by preset

private:
    void ShowQuality(int index);

    Menu& menu_;
};

} // namespace sidestreet
