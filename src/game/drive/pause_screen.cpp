/*
 * Swaps the driving controls for the pause menu and back, with a banner ad placed beside the menu.
 * SetPaused changes the flag and both nodes together, so they cannot disagree.
 */
#include "game/drive/pause_screen.h"

#include "engine/core/text_format.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

using Services::AdsService;

void PauseScreen::Pause() {
    AdsService::ShowInterstitial(Services::AdPlacement::PauseGameplayInterstitial);
    bank_text->text = FormatGrouped(SaveBridge::GetIntOP(keys::kBank, 0)) + " C";
    SetPaused(!paused);
    const Vec2 place = ui::AnchoredPosition(*mrec_pause_position);
    AdsService::ShowMRec(place.x, place.y);
}

void PauseScreen::Continue() {
    // Sets the state outright, so unlike Pause it can never open the screen.
    SetPaused(false);
    AdsService::HideMRec();
}

void PauseScreen::SetPaused(bool value) {
    paused = value;
    pause_menu->SetActive(paused);
    game_menu->SetActive(!paused);
}

} // namespace sidestreet
