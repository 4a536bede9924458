/*
 * Turns a saved preset index into a post-processing profile and a render scale, seeding the index
 * with a default for the platform the first time.
 */
#include "game/services/quality_settings.h"

#include <array>

#include "engine/core/device.h"
#include "engine/scene/node.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

struct Preset {
    std::string_view name;
    float render_scale; // of the window's width and height, whatever its size; the UI is drawn at full size
};

constexpr std::array<Preset, Quatilty_Settings::kLevels> kPresets{
    {{"LOW", 0.6f}, {"MEDIUM", 0.7f}, {"HIGH", 0.9f}, {"ULTRA", 1.0f}}};
constexpr std::string_view kDefaultWrittenKey = "NewQualitySettings";

int NearestLevel(int index) {
    return std::clamp(index, 0, Quatilty_Settings::kLevels - 1);
}

} // namespace

std::string_view Quatilty_Settings::Name(int index) {
    return kPresets[NearestLevel(index)].name;
}

void Quatilty_Settings::OnCreate() {
    // The marker has a key of its own, so later launches leave the player's saved choice alone.
    if (SaveBridge::GetIntOP(kDefaultWrittenKey, 0) == 0) {
        // MEDIUM on Android, HIGH elsewhere.
        SaveBridge::SetIntOP(kQualityKey, Device::Current().os == Os::kAndroid ? 1 : 2);
        SaveBridge::SetIntOP(kDefaultWrittenKey, 1);
    }
    volume = node().Require<PostVolume>();
    quality_index = SaveBridge::GetIntOP(kQualityKey, 0);
    SetSettings();
}

void Quatilty_Settings::SetSettings() {
    // The clamped value stays in the field: 7 becomes 3, and -1 becomes 0. `profiles` needs an
    // entry at that index, or `at` throws.
    quality_index = NearestLevel(quality_index);
    volume->SetProfile(profiles.at(quality_index));
    RenderSettings::Active().render_scale = kPresets[quality_index].render_scale;
}

} // namespace sidestreet
