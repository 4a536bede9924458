/*
 * Opens the settings screen and switches the quality preset. GoSettings only displays the current
 * index, while SetQualityLevel displays it, saves it and applies it.
 */
#include "game/garage/settings_screen.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/garage/menu.h"
#include "game/services/quality_settings.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

Handle<Quatilty_Settings> Quality() {
    return World::Find<Quatilty_Settings>();
}

} // namespace

void SettingsScreen::GoSettings() {
    menu_.modes.main_mode = false;
    menu_.modes.settings_mode = true;
    ShowQuality(Quality()->quality_index);
}

void SettingsScreen::SetQualityLevel(int index) {
    ShowQuality(index);
    SaveBridge::SetIntOP(Quatilty_Settings::kQualityKey, index);
    Quality()->quality_index = index;
    // SetSettings takes no index, so the save and quality_index are both written before it is
    // called.
    Quality()->SetSettings();
}

void SettingsScreen::ShowQuality(int index) {
    settings_current_quality->text = Quatilty_Settings::Name(index);
    // An index without a lamp simply leaves them all dark.
    for (int level = 0; level < std::ssize(quality_lamps); ++level) quality_lamps[level]->SetActive(level == index);
}

} // namespace sidestreet
