/*
 * Checks the ladder of levels in the garage menu: which levels are open, how the strip scrolls and
 * what a won level changes. Progress lives in the save, so the tests write keys such as
 * lastOpenLevel first and then enter the garage. A win is replayed in the same way: ReturnWinning
 * leaves a pending win in the save, and EnterGarage settles it. Levels count from 0 in the keys
 * and from 1 in the titles.
 */
#include <fmt/core.h>

#include "content/levels.h"
#include "engine/ui/scroll_view.h"
#include "game/common/event_keys.h"
#include "game/garage/levels/menu_level_controller.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

class LadderTest : public GarageTest {
protected:
    static int Count() { return content::LevelLadder().levelsCount(); }
    static std::string Title(int level) { return fmt::format("level {}/{}", level + 1, Count()); }
    static const Levels::LevelCell& Cell(int level) { return menu().ladder->levelViews.at(level); }

    /// Comes back to the garage from a won level.
    void ReturnWinning(int level, int last_open) {
        // The save outlives a restart, as the last test shows, so the values a case depends on are
        // written anew before the garage opens.
        Restart();
        Own({"Pip"});
        SaveBridge::SetIntOP("lastOpenLevel", last_open);
        SaveBridge::SetIntOP("currentPlayableLevel", level);
        SaveBridge::SetIntOP("LevelMode", 1);
        SaveBridge::SetBoolOP(Levels::LevelsSO::PENDING_WIN_PPK, true);
        EnterGarage();
    }
};

TEST_F(LadderTest, ShowsProgressAndStartsOnlyOpenLevels) {
    Own({"Pip"});
    SaveBridge::SetIntOP("lastOpenLevel", 3);
    // Three passed events out of 400 make the 0.75 % expected below.
    for (const int event : {0, 7, 399}) SaveBridge::SetIntOP(EventKey(event, "Passed"), 1);
    EnterGarage();
    Tap({"PlaySingleSubmenuToggle:true"});
    game->Run(0.3);
    EXPECT_EQ(game->Text("percentText"), "0.75 %");

    Tap({"LevelsPanelToggle:true"});
    game->Run(1.5);
    EXPECT_EQ(game->Text("titleText"), Title(3));
    EXPECT_NEAR(game->Locate("ChangeSelectedLevelTo:3").x, 640, 2);
    for (int level = 0; level < Count(); ++level) {
        // Level 3 is the newest open one and has neither cover nor check mark; later levels are
        // covered and earlier ones are checked.
        EXPECT_EQ(Cell(level).cover->active(), level > 3) << level;
        EXPECT_EQ(Cell(level).checkMark->active(), level < 3) << level;
    }

    Tap({"ChangeSelectedLevelTo:4"});
    // A closed level can be selected and its title shown, but the play button stays out of reach.
    EXPECT_EQ(game->Text("titleText"), Title(4));
    EXPECT_FALSE(game->Reachable("PlayLevelButtonClickHandler"));
    // The last open level is 3 and Prev steps back to 2, so 2 is the level that starts.
    Tap({"ChangeSelectedLevelToLastLevel", "Prev", "PlayLevelButtonClickHandler"});
    EXPECT_EQ(Int("currentPlayableLevel"), 2);
    EXPECT_EQ(Int("LevelMode"), 1);
    EXPECT_TRUE(content::LevelLadder().LevelIsOnNow);
}

TEST_F(LadderTest, TheStripEasesOnFromWhereADragLeftIt) {
    Own({"Pip"});
    EnterGarage();
    Tap({"PlaySingleSubmenuToggle:true", "LevelsPanelToggle:true"});
    game->Run(1.5);
    ui::ScrollView& strip = *menu().ladder->scrollRect;
    const float start = strip.NormalizedPosition().x;

    Tap({"ChangeSelectedLevelTo:2"});
    game->Run(0.05);
    const float eased = strip.NormalizedPosition().x;
    ASSERT_GT(eased, start);
    // A drag back to where the strip began, made while it is still on its way.
    strip.SetHorizontalPosition(start);
    // After one frame the strip must be past start, because the easing goes on, and still short of
    // eased, because it goes on from the dragged place and does not jump back to its own earlier
    // one.
    game->Frame();
    const float after = strip.NormalizedPosition().x;
    EXPECT_GT(after, start);
    EXPECT_LT(after, eased) << "the drag was undone";

    game->Run(3);
    EXPECT_NEAR(game->Locate("ChangeSelectedLevelTo:2").x, 640, 2);
}

TEST_F(LadderTest, OnlyAWinOfTheNewestLevelOpensAnother) {
    struct Case {
        int won, last_open, open_after;
    };
    const int last = Count() - 1;
    // Winning 3 while 3 is the newest opens 4, and winning 1 again opens nothing. The last level
    // has none after it, so lastOpenLevel must not run past the end.
    for (const Case& win : {Case{3, 3, 4}, Case{1, 3, 3}, Case{last, last, last}}) {
        ReturnWinning(win.won, win.last_open);
        EXPECT_EQ(Int("lastOpenLevel"), win.open_after);
        EXPECT_EQ(game->Text("titleText"), Title(win.open_after));
    }
    EXPECT_TRUE(Cell(last).checkMark->active());
    Tap({"LevelsPanelToggle:false"});
    EXPECT_TRUE(car().rig.shadow->active());
}

TEST_F(LadderTest, APrizeThatWaitedInTheSaveIsGrantedOnce) {
    const std::vector<Levels::Level>& levels = content::LevelLadder().levels;
    const auto is_engine = [](const Levels::Level& level) {
        return level.prize && level.prize.type == PrizeType::Engine;
    };
    // If no level had an engine prize, the index would equal the number of levels, and at() below
    // would throw instead of reading past the end.
    const int level = static_cast<int>(std::ranges::find_if(levels, is_engine) - levels.begin());
    const Prize prize = levels.at(level).prize;
    const std::string stage = CarKeys("CAR_0").Stage(prize.prizeEnginePart);

    ReturnWinning(level, level);
    EXPECT_EQ(Int(stage), prize.val);

    // Set back to 0 by hand, so that a second grant after the restart would show.
    SaveBridge::SetIntOP(stage, 0);
    Restart();
    EnterGarage();
    EXPECT_EQ(Int(stage), 0);
    EXPECT_EQ(Int("lastOpenLevel"), level + 1);
}

} // namespace
} // namespace sidestreet
