/*
 * Walks the garage and menu screens at several screen shapes and measures what is laid out there.
 * One test taps its way from screen to screen, and after each stop compares the rectangles of the
 * reachable controls with a minimum size, the banner and each other. The other scrolls the daily
 * reward strip and compares its visible days with the strip's edges. Both set the window size
 * before restarting the game, and measure only after running it for a while.
 */
#include "content/art/theme.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/queries.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/common/tags.h"
#include "game/economy/daily_reward/daily_reward_cells.h"
#include "game/economy/daily_reward/daily_reward_controller.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

// Rectangles that merely touch, or share a sliver of up to one pixel, do not count as overlapping.
// Apart, they give a negative shared size, which fails the same test.
bool Overlap(const Area& a, const Area& b) {
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > 1 && shared.y > 1;
}

class GarageLayoutTest : public GarageTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// Every control in reach is large enough for a finger, and clear of the banner ad and of the others.
    void Check(std::initializer_list<std::string_view> way_there) {
        // The list must not be empty, as the trace below reads its last entry. Only the screen
        // reached by the last tap is checked.
        Tap(way_there);
        game->Run(1.5);
        SCOPED_TRACE(*std::prev(way_there.end()));
        const Vec2 screen = options.size;
        const float unit = screen.y / ui::Canvas::kHeight;
        const Vec2 banner = content::theme::kBannerSize * unit;

        std::vector<ui::ListedControl> controls = ui::ListControls();
        // What is dropped here is neither measured nor counted as a neighbour in the loops below.
        std::erase_if(controls, [](const ui::ListedControl& listed) {
            const Node& node = listed.control->node();
            return !listed.reachable || !node.IsWithin(menu().node()) || node.GetInParents<ui::Mask>();
        });
        for (const ui::ListedControl& control : controls) {
            // Dividing by the unit turns pixels into canvas units, so one touch size serves each
            // resolution.
            const Vec2 size = control.area.Size() / unit;
            EXPECT_GE(std::min(size.x, size.y), content::theme::kTouch - 0.1f) << control.name;
            EXPECT_FALSE(Overlap(control.area, {{(screen.x - banner.x) / 2, screen.y - banner.y},
                                                {(screen.x + banner.x) / 2, screen.y}}))
                << control.name;
            for (const ui::ListedControl& other : controls) {
                const Node &a = control.control->node(), &b = other.control->node();
                // A control may lie on its own ancestor or descendant. The loop also meets the
                // control itself, which has to be skipped here too.
                if (a.IsWithin(b) || b.IsWithin(a)) continue;
                EXPECT_FALSE(Overlap(control.area, other.area)) << control.name << " and " << other.name;
            }
        }
    }
};

TEST_P(GarageLayoutTest, NoScreenCrowdsItsControls) {
    options.size = GetParam();
    Restart();
    Own({"Brawler"});
    EnterGarage();
    // Each call goes on from the screen the last one left, so the order of these lines is the
    // route.
    Check({"GoSettings"});
    Check({"Back"});
    Check({"View_Cars"});
    Check({"Back"});
    Check({"Back", "PlaySingleSubmenuToggle:true"});
    Check({"LevelsPanelToggle:true"});
    Check({"LevelsPanelToggle:false", "PlaySingleSubmenuToggle:false", "GoCustomization"});
    Check({"GoBody"});
    Check({"SelectPart:0"});
    Check({"Back", "GoAdjust"});
    Check({"Back", "GoPaint"});
    Check({"Back", "GoPerformance", "GoUpgradeDialog:0", "UpgradeStage"});
    Check({"Back", "GoLiveryEditor"});
    Check({"SelectVinyl:0"});
    Check({"BuyVinyl"});
}

/// Where a node's rectangle lies on the screen.
Area OnScreen(const Node& node) {
    // Converting to the screen can swap which corner is the smaller, so the corners are sorted
    // again.
    const Area local = ui::LocalArea(node);
    const Vec2 a = ui::LocalToScreen(node, local.min), b = ui::LocalToScreen(node, local.max);
    return {glm::min(a, b), glm::max(a, b)};
}

// The strip of days is narrower than three of them: those that it would cut must not show.
TEST_P(GarageLayoutTest, TheCalendarShowsOnlyWholeDays) {
    options.size = GetParam();
    Restart();
    Own({"Brawler"});
    SaveBridge::SetBoolOP("dailyRewardUnlocked", true);
    AwaitScene(scenes::kMenu);
    auto& calendar = *Handle(World::Find<DailyReward::DailyRewardController>());
    ASSERT_TRUE(calendar.dailyRewardPanel->active());
    const Area strip = OnScreen(calendar.scrollCellsController->node());
    for (const int centred : {0, 3, 6}) {
        calendar.scrollCellsController->ScrollToCell(centred);
        game->Run(0.5);
        int whole = 0;
        for (const auto& cell : calendar.cells) {
            const Node& day = *cell->sizePanelRectTransform;
            // A day without a group counts as shown; one faded out may lie across the edge.
            if (const auto* fade = day.Get<ui::Group>(); fade && fade->opacity < 0.01f) continue;
            const Area area = OnScreen(day);
            EXPECT_GE(area.min.x, strip.min.x - 0.5f) << centred << " " << cell->dayText->text;
            EXPECT_LE(area.max.x, strip.max.x + 0.5f) << centred << " " << cell->dayText->text;
            ++whole;
        }
        // Without this, hiding each day would pass.
        EXPECT_GE(whole, 2) << centred;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, GarageLayoutTest,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}));

} // namespace
} // namespace sidestreet
