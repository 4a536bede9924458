#include "game/drive/gameplay_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/drive/levels/game_level_contorller.h"
#include "game/drive/tutorial_manager.h"
#include "game/services/level_manager.h"
#include "game/services/rate_us_window.h"
#include "game/services/save_bridge.h"
#include "game/services/steam_helper.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {
namespace {

void ShowAll(const std::vector<Handle<Node>>& nodes, bool shown) {
    for (const Handle<Node>& node : nodes) {
        if (node) node->SetActive(shown);
    }
}

} // namespace

void Gameplay_UI::OnStart() {
    drift.drift_combo_fill->fill_amount = 0;
    controls.LoadDriftMode();
    ShowAll(hidePCobjects, SteamHelper::CheckIfSupportedADS_Platform());
    ShowAll(showPCobjects, !SteamHelper::CheckIfSupportedADS_Platform());
    race.race_title->text.clear();
    isOnline = platform::Rooms::IsConnected();
    if (isOnline) flow.WatchConnection();

    spawner.Spawn_Cars();
    invitations.WriteTableOnce();
    controls.LoadCarOptions();
    invitations.ResetEvents();
    TryStartTutorioal();
    reset_button->SetActive(!LevelIsOnNow()); // outside a level its controller may be gone already
    levelManager = World::Find<LevelManager>();
    OfferRating();
}

void Gameplay_UI::OnStep() {
    if (car) {
        dashboard.ShowHealth();
    } else if (const Node* player = World::FindWithTag(tags::kPlayer); player && !isOnline) {
        // In a room the tag may be on another player's car that has not set itself up yet.
        car = player->Get<Car>();
    }
    dashboard.ShowFrameRate();
    flow.Step();
    if (!car) return;

    name_tags.Players();
    map.MiniMap();
    dashboard.DASH();
    dashboard.RaceInfo();
    race.GPS();
    drift.DriftScore();
}

void Gameplay_UI::TryStartTutorioal() {
    if (tutorialManager) tutorialManager->TryStartTutrorial();
}

bool Gameplay_UI::LevelIsOnNow() const {
    return gameLevelContorller && gameLevelContorller->LevelIsOnNow();
}

void Gameplay_UI::AddToBank(int coins) {
    SaveBridge::SetIntOP(keys::kBank, SaturatingAdd(SaveBridge::GetIntOP(keys::kBank, 0), coins));
}

void Gameplay_UI::BossPassed() {
    if (levelManager) levelManager->LevelUp(1);
}

void Gameplay_UI::OfferRating() {
    constexpr std::string_view kOffered = "RateUsFirstLaunchShown";
    if (SaveBridge::GetIntOP(keys::kFirstLaunch, 0) != 1 || SaveBridge::GetIntOP(kOffered, 0) != 0 || !rateUsWindow)
        return;
    rateUsWindow->Show();
    SaveBridge::SetIntOP(kOffered, 1);
}

} // namespace sidestreet
