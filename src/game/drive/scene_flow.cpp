/*
 * Runs the loading overlay and takes the player out of the scene. The ways out, apart from
 * Restart, go through BeginLeaving and then the LoadScene routine, which leaves the room before it
 * loads. Step turns the overlay's icon and, in a test drive, advances the clock that ends it.
 */
#include "game/drive/scene_flow.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/drive/chat_manager.h"
#include "game/drive/gameplay_ui.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {

using Services::AdsService;

bool SceneFlow::InTestDrive() {
    return SaveBridge::GetIntOP(keys::kTestDriveMode, 0) == 1;
}

void SceneFlow::BackToMenu() {
    BeginLeaving();
    AdsService::CameFromGameplay() = true;
    // The load sits in the ad's callback, so the overlay raised by BeginLeaving covers the wait
    // for it.
    AdsService::ShowInterstitial(Services::AdPlacement::StartMenuExitInterstitial,
                                 game_.Guard([this] { game_.Start(LoadScene(scenes::kMenu)); }));
}

void SceneFlow::ReloadScene() {
    BeginLeaving();
    game_.Start(LoadScene(scenes::kOpenCity));
}

void SceneFlow::Restart() {
    World::LoadSceneNow(World::SceneName());
}

void SceneFlow::WatchConnection() {
    platform::Rooms::Events().disconnected.Add(game_, [this](std::string_view cause) {
        if (leaving_) return;
        Log::Warning("Left alone in the city: {}", cause);
        connection_lost->SetActive(true);
    });
}

void SceneFlow::BeginLeaving() {
    // Set before LoadScene can disconnect, so the handler in WatchConnection already finds it
    // true.
    leaving_ = true;
    if (game_.chatManager) game_.chatManager->OnPlayerLeft();
    ShowLoading();
    AdsService::HideMRec();
}

Routine SceneFlow::LoadScene(std::string_view name) {
    co_await Seconds{0.1f};
    if (platform::Rooms::IsConnected()) platform::Rooms::Disconnect();
    World::LoadScene(name);
}

void SceneFlow::ShowLoading() {
    // A timer from an earlier ShowLoadingFor would otherwise hide the overlay too soon: after
    // calls for 5 s and, 4 s later, for 3 s, it would vanish 1 s into the second.
    game_.Stop(closing_);
    global_loading->SetActive(true);
}

void SceneFlow::ShowLoadingFor(float seconds) {
    ShowLoading();
    closing_ = game_.Start(close_loading(seconds));
}

Routine SceneFlow::close_loading(float time) {
    co_await Seconds{time};
    global_loading->SetActive(false);
}

void SceneFlow::Step() {
    if (global_loading->active()) global_loading_icon->Rotate({0, 0, -8});
    if (!InTestDrive()) return;

    testDriveTime += kStep;
    TestDriveInfo();
    // The exchange is reached only once the time is up, and gives false just the first time. Step
    // may run again while LoadScene waits, and must not start a second exit.
    if (testDriveTime >= kTestDriveSeconds && !std::exchange(test_drive_over_, true)) {
        BeginLeaving();
        AdsService::CameFromGameplay() = true;
        game_.Start(LoadScene(scenes::kMenu));
    }
}

void SceneFlow::TestDriveInfo() {
    ui::Text& clock = *game_.dashboard.lap_time_text;
    clock.node().SetActive(true);
    clock.text = time_to_string(testDriveTime);
}

} // namespace sidestreet
