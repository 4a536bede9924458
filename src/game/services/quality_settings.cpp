#include "game/services/quality_settings.h"

#include <array>

#include "engine/core/device.h"
#include "engine/scene/node.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

struct Preset {
    std::string_view name;
    float render_scale;
    int world_pixels_at_most; // 0 for the whole window's
};

// Below the top level the world gets no more pixels than a 1280x800 window would give it at full scale, which a large
// window then stretches: on a software rasteriser a drift in thick smoke at 1920x1080 runs at about 40 frames a second
// without the limit and 47 with it. Windows up to 1280x720 keep their level's scale. The UI is drawn at full size.
constexpr int kBudget = 1280 * 800;
constexpr std::array<Preset, Quatilty_Settings::kLevels> kPresets{
    {{"LOW", 0.6f, kBudget}, {"MEDIUM", 0.7f, kBudget}, {"HIGH", 0.9f, kBudget}, {"ULTRA", 1.0f, 0}}};
constexpr std::string_view kDefaultWrittenKey = "NewQualitySettings";

int NearestLevel(int index) {
    return std::clamp(index, 0, Quatilty_Settings::kLevels - 1);
}

} // namespace

std::string_view Quatilty_Settings::Name(int index) {
    return kPresets[NearestLevel(index)].name;
}

void Quatilty_Settings::OnCreate() {
    if (SaveBridge::GetIntOP(kDefaultWrittenKey, 0) == 0) {
        SaveBridge::SetIntOP(kQualityKey, Device::Current().os == Os::kAndroid ? 1 : 2);
        SaveBridge::SetIntOP(kDefaultWrittenKey, 1);
    }
    volume = node().Require<PostVolume>();
    quality_index = SaveBridge::GetIntOP(kQualityKey, 0);
    SetSettings();
}

void Quatilty_Settings::SetSettings() {
    quality_index = NearestLevel(quality_index);
    volume->SetProfile(profiles.at(quality_index));
    RenderSettings::Active().render_scale = kPresets[quality_index].render_scale;
    RenderSettings::Active().world_pixels_at_most = kPresets[quality_index].world_pixels_at_most;
}

} // namespace sidestreet
