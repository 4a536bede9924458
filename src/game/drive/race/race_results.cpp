/*
 * Settles a finished race and runs the screens that follow it. Finish chooses the ad and the
 * outcome, and a win and a loss both end in Pay, which banks the coins and opens the offer to
 * double them. The offer then ends through CloseDoubleReward, which after a loss goes on to the
 * engine popup. All of this leans on race_losed, which Finish sets before the outcome is shown and
 * which is read again when the offer closes.
 */
#include "game/drive/race/race_results.h"

#include "engine/core/device.h"
#include "engine/core/text_format.h"
#include "engine/ui/text.h"
#include "game/common/event_keys.h"
#include "game/common/save_keys.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/finish_list.h"
#include "game/drive/race/map_event.h"
#include "game/drive/race/race.h"
#include "game/services/ads_service.h"
#include "game/services/level_manager.h"
#include "game/services/save_bridge.h"
#include "game/traffic/traffic_controller.h"

namespace sidestreet {
namespace {

using Services::AdPlacement;
using Services::AdsService;

constexpr int kWinsPerLevel = 7;
constexpr int kLosersShare = 6; // a loss pays one part in this many

std::string RewardLine(std::int64_t coins) {
    return "+ " + FormatGrouped(coins) + " C";
}

} // namespace

void RacingResultWindow::Initialize(int rewardValue) {
    reward->text = std::to_string(rewardValue) + " C";
    // The 2LL makes the product 64-bit, so a reward of 1500000000 shows as 3000000000 instead of
    // overflowing int.
    doubleReward->text = std::to_string(2LL * rewardValue) + " C";
}

void RaceResults::Finish(int place, float time) {
    // A second call after the race or event is gone changes nothing, so no reward is paid for it.
    if (!game_.current_race || !game_.current_event) return;
    total_time_text->text = time_to_string(time);
    try_again_button_pause->SetActive(false);

    // This must come before Lose or Win, because ShowOutcome decides from it whether to offer
    // another try.
    race_losed = place != 1;
    if (Device::Current().os != Os::kMacOs) {
        AdsService::ShowInterstitial(race_losed ? AdPlacement::LoseRaceInterstitial : AdPlacement::WinRaceInterstitial);
    }
    race_losed ? Lose(*game_.current_event) : Win(*game_.current_event);

    // Places count from 1 and the list is given one less, so the winner is passed as 0.
    finishPlayerListController->FillList(game_.current_race->Standings(), place - 1);
    finishPlayerListController->ToggleList(true);
    game_.race.restartEventButton->SetActive(false);
    game_.race.finishEventButton->SetActive(false);
    game_.reset_button->SetActive(true);
    game_.trafficController->ToggleTraffic(true);
}

void RaceResults::Win(const MapEvent& evnt) {
    ShowOutcome("YOU WIN", "CONTINUE");
    SaveBridge::SetIntOP(EventKey(evnt.event_index, "Passed"), 1);
    race_reward_text->text = RewardLine(evnt.reward);
    game_.total_reward = SaturatingAdd(game_.total_reward, evnt.reward);
    Pay(evnt.reward);
    // A boss race gives no experience here.
    if (game_.levelManager && !game_.bossSystem->CurrentRaceIsBossRace()) {
        game_.levelManager->AddExp(game_.levelManager->max_exp / kWinsPerLevel);
    }
    game_.bossSystem->PlayerWonTheRace();
}

void RaceResults::Lose(const MapEvent& evnt) {
    ShowOutcome("YOU LOSE", "NO, THANK YOU");
    race_reward_text->text.clear();
    // The division drops the fraction, so a reward of 1000 pays 166.
    Pay(evnt.reward / kLosersShare);
}

void RaceResults::ShowOutcome(const char* title, const char* ok_caption) {
    game_.race.race_title->text = title;
    ok_button->At("Text").Require<ui::Text>().text = ok_caption;
    ok_button->SetActive(true);
    try_again_button->SetActive(race_losed);
}

// The coins are banked before the offer opens, so declining it costs the player nothing already
// won.
void RaceResults::Pay(int coins) {
    Gameplay_UI::AddToBank(coins);
    SaveBridge::SetIntOP(keys::kTotalReward, 0);
    ShowDoubleRewardWindow(coins);
}

void RaceResults::Clear() {
    total_time_text->text.clear();
    race_reward_text->text.clear();
    ok_button->SetActive(false);
    try_again_button->SetActive(false);
    try_again_button_pause->SetActive(true);
    // Hides the offer directly, since CloseDoubleReward could raise the engine popup over the new
    // race.
    resultWindow->Toggle(false);
    finishPlayerListController->ToggleList(false);
}

void RaceResults::DeclineOffer() {
    // Without this test, a call with no offer open would, after a loss, still advance the engine
    // popup's cycle.
    if (resultWindow->node().active_self()) CloseDoubleReward();
}

void RaceResults::ShowDoubleRewardWindow(int reward) {
    double_reward_amount = reward;
    resultWindow->Toggle(true);
    resultWindow->Initialize(reward);
}

void RaceResults::TryDoubleReward(int reward) {
    currentRaceReward = reward;
    AdsService::ShowRewardedVideo(AdPlacement::DoubleRaceReward, "double_reward",
                                  game_.Guard([this] { DoubleReward(); }));
}

void RaceResults::DoubleReward() {
    // Pay has already banked the reward once, so adding it once more makes it double: a reward of
    // 300 banks another 300 and the line shows 600.
    Gameplay_UI::AddToBank(currentRaceReward);
    race_reward_text->text = RewardLine(2LL * currentRaceReward);
    // A later GetDoubleReward would then ask for 0 coins, not for the same reward again.
    double_reward_amount = 0;
    CloseDoubleReward();
}

void RaceResults::CloseDoubleReward() {
    resultWindow->Toggle(false);
    if (race_losed) ShowEnginePopup();
}

void RaceResults::ShowEnginePopup() {
    constexpr std::string_view kCycleKey = "ENGINE_POPUP";
    const int turn = SaveBridge::GetIntOP(kCycleKey, 0);
    if (turn == 0) engine_popup->SetActive(true);
    // The saved turn runs 0, 1, 2 and back to 0, so calls 1, 4 and 7 show the popup.
    SaveBridge::SetIntOP(kCycleKey, turn >= 2 ? 0 : turn + 1);
}

void RaceResults::EngineOK() {
    SaveBridge::SetIntOP(keys::kPerformancePopup, 1);
    game_.BackToMenu();
}

void RaceResults::EngineNO() {
    engine_popup->SetActive(false);
}

} // namespace sidestreet
