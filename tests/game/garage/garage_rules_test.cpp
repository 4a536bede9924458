/*
 * Checks the garage's rules that need no running game: prices, the texts for parts and fitment,
 * the paint palette, the repeat of a held arrow and the scroll targets of the ladder.
 */
#include <gmock/gmock.h>

#include "game/economy/performance_stages.h"
#include "game/economy/prize_display.h"
#include "game/garage/menu.h"

namespace sidestreet {
namespace {

using testing::ElementsAre;

TEST(GarageRules, Prices) {
    std::vector<int> stages;
    for (int stage = 0; stage < kMaxStage; ++stage) stages.push_back(StagePrice(stage, 1000));
    EXPECT_THAT(stages, ElementsAre(800, 1600, 2400, 3200, 4000));
    // A stage costs 0.8 of the base price times its number counted from one, cut to a whole
    // number: 0.8 becomes 0 and 1.6 becomes 1.
    EXPECT_THAT((std::array{StagePrice(0, 1), StagePrice(1, 1)}), ElementsAre(0, 1));
    EXPECT_THAT((std::array{VariantPrice(0, 1000), VariantPrice(1, 1000), VariantPrice(3, 1000)}),
                ElementsAre(0, 600, 1800));
    EXPECT_EQ(CoinPrice(25'001, true), 12'500);
    EXPECT_EQ(UsedPrice(17'000), 10'000);
}

// Below the top stage the line shows the value at the next one, so stage 1 with a grip of 3 says +
// 6. At stage 5 it shows the total reached, 5 * 50 = 250. Grip is named instead of power when a
// part has both.
TEST(GarageRules, Texts) {
    const std::pair<std::string, std::string_view> cases[] = {
        {StageSpecLine({.power_increase = 50}, 0), "POWER + 50 hp"},
        {StageSpecLine({.power_increase = 50}, 5), "POWER 250 hp"},
        {StageSpecLine({.power_increase = 50, .grip_increase = 3}, 1), "GRIP + 6 %"},
        {StageSpecLine({.weight_reduce = 4}, 5), "WEIGHT - 20 %"},
        {FitmentText(Fitment::kCamber, -0.25f), "-2.5*"},
        {FitmentText(Fitment::kCamber, 0.25f), "2.5*"},
        {FitmentText(Fitment::kHeight, 0.5f), "+3.0 cm"},
        {FitmentText(Fitment::kSpacer, -0.1f), "-1.0 cm"},
        {FitmentText(Fitment::kRadius, 0), "0.0 %"},
        {PowerText(400), "300 kw / 400 hp"},
        {WeightText(1500), "945 kg / 2079 lbs"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Moving an entry would repaint saved cars, hence the checks of fixed places. The chameleon colour
// at 8 is the plain red times 5, alpha included; the last one is its colour times 3.
TEST(GarageRules, PaletteOrderIsWhatSavesIndex) {
    const PaintPalette palette = GenerateColors();
    ASSERT_EQ(palette.size(), 98);
    EXPECT_EQ(palette.colors[7], Color::Grey(0.125f));
    EXPECT_EQ(palette.colors[8], (Color{1, 0, 0, 1}));
    EXPECT_EQ(palette.color_chameleons[8], (Color{5, 0, 0, 5}));
    EXPECT_LT(glm::distance(palette.color_chameleons[97].rgba(), Color::FromHsv(0.1f, 1, 0.6f).rgba() * 3.0f), 1e-4f);
}

TEST(GarageRules, HeldArrowRepeatsAfterAPause) {
    HoldRepeat arrows;
    arrows.Press(-1);
    // A second press while the first is held changes nothing: -1 goes on to fire, first at step 22
    // and then every 4 steps.
    arrows.Press(1);
    std::vector<int> fired;
    for (int step = 1; step <= 32; ++step) {
        if (arrows.Step() == -1) fired.push_back(step);
    }
    EXPECT_THAT(fired, ElementsAre(22, 26, 30));
}

// The first of ten cells aims a little above 0 and the last a little below 1, not at the very
// ends.
TEST(GarageRules, LadderScrollTargets) {
    EXPECT_NEAR(StripPositionOfCell(0, 10), 0.0364f, 1e-5f);
    EXPECT_NEAR(StripPositionOfCell(9, 10), 0.967f, 1e-5f);
}

} // namespace
} // namespace sidestreet
