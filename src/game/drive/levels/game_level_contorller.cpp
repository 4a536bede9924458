/*
 * Runs a drift level from the scene's start to its result. RunLevel waits out the tutorial and the
 * intro, holds the car through a countdown and hands over to LevelTimer, which tests the score
 * once a second and ends in OnWin or OnLose. Readouts and popups are left to the level UI, which
 * reads the score and the remaining seconds from here. When no level is on, the component destroys
 * its node and takes the UI with it.
 */
#include "game/drive/levels/game_level_contorller.h"

#include "engine/core/log.h"
#include "game/car/car.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/levels/game_level_ui.h"
#include "game/drive/sinematic_camera_controller.h"
#include "game/services/ads_service.h"
#include "game/services/levels.h"

namespace sidestreet::Levels {

bool GameLevelContorller::LevelIsOnNow() const {
    return levelsSo->LevelIsOnNow;
}

int GameLevelContorller::CurentLevelIndex() const {
    return LevelIsOnNow() ? levelsSo->CurrentPlayableLevelIndex() : -1;
}

const Level* GameLevelContorller::CurrentLevel() const {
    return LevelIsOnNow() ? &levelsSo->levels.at(CurentLevelIndex()) : nullptr;
}

Node* GameLevelContorller::PlayerSpawn() const {
    // The level's mapIndex picks the spawn, not its own index, so levels can share one. An index
    // outside the list throws.
    return LevelIsOnNow() ? spawns.at(CurrentLevel()->mapIndex).get() : nullptr;
}

// Counts the drift still in progress too, so a level can be won in the middle of one.
int GameLevelContorller::Score() const {
    return TruncateToInt(gameplayUi->drift.total_drift_score + gameplayUi->drift.drift_score);
}

void GameLevelContorller::OnStart() {
    if (LevelIsOnNow()) {
        Start(RunLevel());
    } else {
        node().Destroy();
    }
}

void GameLevelContorller::OnDestroy() {
    // The UI may have gone first, as it also removes itself when no level is on.
    if (gameLevelUi) gameLevelUi->DisableElementsAndDestroy();
}

Routine GameLevelContorller::RunLevel() {
    co_await NextFrame{}; // in which the car is spawned
    gameplayUi->DisableEvents();
    const Handle<Car> car = gameplayUi->car;
    if (!car) co_return;
    car->Driveble = false;
    if (!gameplayUi->controls.drift_mode_global) gameplayUi->SetDriftMode();

    // Any level but the first passes false, and the wait below ends at once.
    gameLevelUi->SetTutorialPopupActive(CurentLevelIndex() == 0);
    while (gameLevelUi->TutorialPopupActive()) co_await NextFrame{};

    constexpr int kIntro = SinematicCameraController::kShowdownIntro;
    const Node& body = car->node();
    sinematicCameraController->StartAnimation(kIntro, body.position() + body.up() * 0.3f, LookRotation(body.forward()));
    co_await Seconds{sinematicCameraController->GetAnimationTime(kIntro)};

    gameLevelUi->InitializeUI();
    // Set before the countdown, as the UI starts to print it at about the time the timer starts.
    // The three seconds below match the UI's own count of 3, 2, 1.
    SecondsToEndLevel = CurrentLevel()->timeInSeconds;
    co_await Seconds{3};

    // HoldsCar turns false here, so leaving photo mode from now on gives the car back.
    released_ = true;
    car->Driveble = true;
    Start(LevelTimer());
    Log::Info("<color=yellow>START RACING DRIFT_LEVELS</color>");
}

Routine GameLevelContorller::LevelTimer() {
    const Level& level = *CurrentLevel();
    // With 60 s the score is tested at 60, 59 and so on down to 1, and the level is lost one
    // second after the last test.
    for (SecondsToEndLevel = level.timeInSeconds; SecondsToEndLevel >= 1; --SecondsToEndLevel) {
        if (Score() >= level.pointsToWin) co_return OnWin();
        co_await Seconds{1};
    }
    OnLose();
}

void GameLevelContorller::OnWin() {
    EndPause();
    levelsSo->SetPlayerWonCurrentLevel(true);
    gameLevelUi->ShowWinPopup(CurrentLevel()->coinsReward, CurrentLevel()->prize);
}

void GameLevelContorller::OnLose() {
    EndPause();
    gameLevelUi->ShowLosePopup();
}

// A pause holds no game time, so the run can end behind the pause screen. Its result takes the pause screen's place,
// with the ad that the pause screen shows beside it, which would otherwise stand next to the result like another prize.
void GameLevelContorller::EndPause() {
    if (gameplayUi->pause.paused) gameplayUi->pause.Continue();
}

void GameLevelContorller::GoToMenu() {
    gameplayUi->BackToMenu();
}

void GameLevelContorller::RetartLevel() {
    Services::AdsService::ShowInterstitial(Services::AdPlacement::LevelRestartInterstitial,
                                           Guard([this] { RetartLevelCallback(); }));
}

void GameLevelContorller::RetartLevelCallback() {
    gameplayUi->ReloadScene();
}

} // namespace sidestreet::Levels
