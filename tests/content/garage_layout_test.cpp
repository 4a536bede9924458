#include "content/art/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/queries.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

bool Overlap(const Area& a, const Area& b) {
    const Vec2 shared = glm::min(a.max, b.max) - glm::max(a.min, b.min);
    return shared.x > 1 && shared.y > 1;
}

class GarageLayoutTest : public GarageTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// Every control in reach is large enough for a finger, and clear of the banner ad and of the others.
    void Check(std::initializer_list<std::string_view> way_there) {
        Tap(way_there);
        game->Run(1.5);
        SCOPED_TRACE(*std::prev(way_there.end()));
        const Vec2 screen = options.size;
        const float unit = screen.y / ui::Canvas::kHeight;
        const Vec2 banner = content::theme::kBannerSize * unit;

        std::vector<ui::ListedControl> controls = ui::ListControls();
        std::erase_if(controls, [](const ui::ListedControl& listed) {
            const Node& node = listed.control->node();
            return !listed.reachable || !node.IsWithin(menu().node()) || node.GetInParents<ui::Mask>();
        });
        for (const ui::ListedControl& control : controls) {
            const Vec2 size = control.area.Size() / unit;
            EXPECT_GE(std::min(size.x, size.y), content::theme::kTouch - 0.1f) << control.name;
            EXPECT_FALSE(Overlap(control.area, {{(screen.x - banner.x) / 2, screen.y - banner.y},
                                                {(screen.x + banner.x) / 2, screen.y}}))
                << control.name;
            for (const ui::ListedControl& other : controls) {
                const Node &a = control.control->node(), &b = other.control->node();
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

INSTANTIATE_TEST_SUITE_P(ScreenShapes, GarageLayoutTest,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}));

} // namespace
} // namespace sidestreet
