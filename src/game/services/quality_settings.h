#pragma once

#include <string_view>
#include <vector>

#include "engine/render/post_process.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// The four graphics presets. It applies the saved one when created, and needs a `PostVolume` on its node.
class Quatilty_Settings : public Component {
public:
    static constexpr int kLevels = 4;
    static constexpr std::string_view kQualityKey = "QualitySettings";

    /// What the settings screen calls a preset.
    static std::string_view Name(int index);

    /// Applies `quality_index`, taking one out of range as the nearest valid one.
    void SetSettings();

    void OnCreate() override;

    Handle<PostVolume> volume;
    std::vector<PostProfile> profiles; // one for each level
    int quality_index = 0;
};

} // namespace sidestreet
