/*
 * Owns the game that a test plays: it builds a driver on a temporary folder, rebuilds it on
 * request, and checks for callback errors whenever one is torn down. Waiting for a scene also
 * clears ads on the way.
 */
#include "support/game_test.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace sidestreet {

GameTest::GameTest() : options{.data_folder = folder.path(), .date = ParseDate("2027-01-31T12:00")} {
    if (!std::getenv("SIDESTREET_LOG")) Log::SetThreshold(Log::Level::kWarning);
    Restart();
}

GameTest::~GameTest() {
    Quit();
}

void GameTest::Quit() {
    if (!game) return;
    EXPECT_EQ(World::Current().errors(), 0) << "exceptions in callbacks";
    game.reset();
}

void GameTest::Restart() {
    // The old driver must be gone first; assignment alone would build the new one while the old
    // still lived.
    Quit();
    game = std::make_unique<Driver>(options);
}

bool GameTest::CloseAd() {
    // A stopped clock is taken as the sign of an ad.
    if (Clock::TimeScale() != 0) return false;
    game->Run(5.5);
    game->Tap("CloseAd");
    game->Run(0.1);
    return true;
}

void GameTest::AwaitScene(std::string_view name) {
    const auto stands = [&] { return !CloseAd() && World::SceneName() == name && !World::LoadingScene(); };
    if (!game->RunUntil(stands, 10)) throw std::runtime_error("the scene is still " + World::SceneName());
    game->Run(0.1);
    CloseAd();
}

} // namespace sidestreet
