/*
 * Plays a new player's way into the city frame by frame, records the kinds of draw met, and
 * compares them with the list compiled in from first_draws.inc. RenderUntil carries the game
 * through a scene change, Record strings the journey together, and the test either checks the list
 * or, with an environment variable set, writes a new one.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

constexpr std::string_view kListed[] = {
#include "apps/shaders/first_draws.inc"
};

/// A new player's way from the launch screen to the city, drawn at every frame, with each kind of draw noted.
class NewPlayersDraws : public GarageTest {
protected:
    // ASSERT_LT leaves just this function, so a stuck scene stops the loop after 600 frames but
    // Record carries on.
    void RenderUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            ASSERT_LT(frame, 600) << "the scene is still " << World::SceneName();
            game->Render(0);
            if (Clock::TimeScale() == 0) {
                game->Render(0.5); // an ad
                CloseAd();
            }
        }
    }

    std::vector<std::string> Record() {
        std::vector<std::string> lines;
        // The game is given a pointer to this local vector, so RecordDraws(nullptr) must come
        // before the return.
        game->RecordDraws(&lines);
        RenderUntil([] { return World::SceneName() == scenes::kMenu && !World::LoadingScene(); });
        game->Render(2);
        CloseAd();
        game->Render(0.5);
        ClosePopups();
        game->Render(0.5);
        Tap({"SelectCar"});
        RenderUntil([] { return World::SceneName() == scenes::kOpenCity && !World::LoadingScene(); });
        game->Render(3);
        game->RecordDraws(nullptr);
        return lines;
    }
};

TEST_F(NewPlayersDraws, TheWarmUpListIsWhatANewPlayerDraws) {
    const std::vector<std::string> drawn = Record();
    const std::vector<std::string> listed(std::begin(kListed), std::end(kListed));
    // In this mode the list is written and nothing is compared.
    if (const char* file = std::getenv("SIDESTREET_WRITE_FIRST_DRAWS")) {
        std::ofstream out(file);
        out << "// Written by tools/record-draws.\n";
        for (const std::string& line : drawn) out << '"' << line << "\",\n";
        return;
    }
    // Guards against an empty recording matching an empty list.
    EXPECT_GT(drawn.size(), 20u);
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(drawn))
        << "The game draws other kinds of things on its way to the city now: run tools/record-draws";
}

} // namespace
} // namespace sidestreet
