/*
 * Previews, buys and cancels parts, rims, paint, stages and fitment on one car, and compares the
 * save with what can be seen. Each test starts with EnterHub, and the car sits in slot 0, hence
 * the CAR_0 prefix of its keys. Looks turns the visible state into a list of values, so a test can
 * compare the car before, during and after a preview.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/garage/paint/color_picker.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

class TuningTest : public GarageTest {
protected:
    // Leaves the game on the tuning hub, which the tests return to between screens.
    void EnterHub(int bank = 100'000) {
        Own({"Pip"}, bank);
        EnterGarage();
        Tap({"GoCustomization"});
    }

    void PickColor() {
        // Off the centre of the palette, so the colour picked is neither white nor black. The tap
        // on the slider then changes the hue.
        game->Tap(game->Locate("paletteRect") + Vec2{50, 40});
        Tap({"OnSliderValueCanged"});
    }

    /// All that can be seen of the car's parts, rims and paint.
    static std::vector<Vec4> Looks() {
        std::vector<Vec4> looks{car().livery.livery_canvas->node().At("color").Require<ui::Image>().color.rgba()};
        car().node().Walk([&](const Node& node) {
            const MeshRenderer* renderer = node.Get<MeshRenderer>();
            if (!renderer) return;
            // Hidden meshes add their flag and nothing more: showing or hiding a part changes the
            // list, while the materials of a hidden one do not.
            looks.emplace_back(node.active());
            if (!node.active()) return;
            for (const Material& material : renderer->materials) {
                looks.insert(looks.end(), {material.color.rgba(), material.chameleon.rgba(), material.neon.rgba(),
                                           Vec4{std::max(material.dissolve, 0.0f)}});
            }
        });
        return looks;
    }
};

TEST_F(TuningTest, StagesAreBoughtTakenFreeAndGivenUpWithoutARefund) {
    EnterHub();
    const int stock = car().engine.SHP;
    Tap({"GoPerformance", "GoUpgradeDialog:0"});
    EXPECT_FALSE(game->Reachable("DowngradeStage") || game->Reachable("FreeUpgrade_WatchAd"));

    Tap({"UpgradeStage", "FreeUpgrade_WatchAd"});
    // An ad would have stopped the clock.
    EXPECT_EQ(Clock::TimeScale(), 1) << "the free stage shows no ad";
    Tap({"UpgradeStage", "UpgradeStage", "UpgradeStage"});
    // Stage n costs 2400 times n and stage 2 was the free one, which makes 31,200 coins spent and
    // 68,800 left.
    const int left = 100'000 - 2400 * (1 + 3 + 4 + 5);
    EXPECT_EQ(Int("Bank"), left);
    EXPECT_EQ(game->Text("stage_price_text"), "MAXED OUT");
    EXPECT_EQ(game->Text("performance_power"), PowerText(stock + 150));

    Tap({"DowngradeStage"});
    EXPECT_EQ(Int("CAR_0EngineStage"), 4);
    // A stage is worth 30, so the power falls from 150 to 120 while the bank stays as it was.
    EXPECT_EQ(Int("CAR_0PowerIncrease"), 120);
    EXPECT_EQ(Int("Bank"), left);

    Tap({"Back", "GoPerformance"});
    EXPECT_FALSE(game->Reachable("CloseStageDialog"));
    // A stray value to buy on top of: the first stage must store its own 40 instead of adding to
    // 999, and must leave the engine's 120 alone.
    SaveBridge::SetIntOP("CAR_0NOS_Power", 999);
    game->Run(0.2);
    Tap({"GoUpgradeDialog:3", "UpgradeStage"});
    EXPECT_EQ(Int("CAR_0NOS_Power"), 40);
    EXPECT_EQ(Int("CAR_0PowerIncrease"), 120);
}

TEST_F(TuningTest, APartIsPaidForOnce) {
    EnterHub();
    Tap({"GoBody", "SelectPart:3", "NextSlot", "NextSlot", "InstallPart"});
    const int bank = Int("Bank");
    EXPECT_LT(bank, 100'000);
    // Back to variant 0, so that the later return to variant 2 is a real change and not a
    // reinstall of the current part.
    Tap({"GoBody", "SelectPart:3", "PrevSlot", "PrevSlot", "InstallPart"});
    EXPECT_EQ(Int("CAR_0Spoiler"), 0);
    EXPECT_EQ(Int("CAR_0Spoiler0Owned"), -1);

    Tap({"GoBody", "SelectPart:3", "NextSlot", "NextSlot"});
    EXPECT_EQ(game->Text("part_price_text"), "FREE");
    Tap({"InstallPart"});
    EXPECT_EQ(Int("CAR_0Spoiler"), 2);
    EXPECT_EQ(Int("Bank"), bank);
}

TEST_F(TuningTest, WithTooFewCoinsNothingIsChargedOrStored) {
    EnterHub(99);
    // Expects the buying screen to be open. The purchase leads to the coin shop, the first Back
    // closes just that and the second leaves the buying screen, ready for the next case.
    const auto refused = [&](std::string_view buy) {
        Tap({buy});
        game->Run(1);
        EXPECT_EQ(Int("Bank"), 99) << buy;
        Tap({"Back"}); // only the shop
        game->Run(1);
        EXPECT_TRUE(game->Reachable(buy)) << buy;
        Tap({"Back"});
    };
    // The save already holds a rim for the new car, so it is compared at the end instead of being
    // checked for absence.
    const int rim = Int("CAR_0FrontWheel");

    Tap({"GoPerformance", "GoUpgradeDialog:0"});
    refused("UpgradeStage");
    Tap({"GoBody", "SelectPart:2", "NextSlot"});
    refused("InstallPart");
    Tap({"GoWheels", "NextSlot"});
    refused("InstallPart");
    Tap({"GoPaint"});
    PickColor();
    refused("SaveColor");
    Tap({"GoLiveryEditor", "SelectVinyl:0"});
    refused("BuyVinyl");
    Tap({"Back", "Back", "View_Cars", "NextCar"});
    refused("SelectCar");

    for (const char* key : {"CAR_0EngineStage", "CAR_0Hood", "CAR_0VinylCategory0", "CAR_0BodyLastColor", "CAR_1"}) {
        // Looks for the key itself, since a stored 0 would also mean that the refused purchase had
        // written something.
        EXPECT_FALSE(SaveBridge::HasKeyOP(key)) << key;
    }
    EXPECT_EQ(Int("CAR_0FrontWheel"), rim);
    // White has to come from the save, because the fallback given here is a different colour.
    EXPECT_EQ(SaveBridge::GetVector3OP("CAR_0BodyColor", {}), Vec3{1});
}

TEST_F(TuningTest, BackDropsEveryPreview) {
    EnterHub();
    const std::vector<Vec4> saved = Looks();
    const auto dropped = [&](std::string_view what) {
        // Without this check, a preview that changed nothing would pass the comparison below.
        EXPECT_NE(Looks(), saved) << what;
        Tap({"Back"});
        game->Run(1);
        EXPECT_EQ(Looks(), saved) << what;
    };
    // The next variant is chosen in the middle of a dissolve. Looks includes the dissolve value,
    // so a half-faded part left behind would show up.
    Tap({"GoBody", "SelectPart:4", "NextSlot"}); // before the first variant has finished dissolving in
    dropped("part");
    Tap({"GoWheels", "NextSlot"});
    dropped("rims");
    Tap({"GoPaint"});
    PickColor();
    dropped("body paint");
    // The target goes from body to rims to neon with each tap. Switching is enough to preview the
    // colour, so none is picked here.
    Tap({"GoPaint", "SetPaintTarget"});
    dropped("rim paint");
    Tap({"GoPaint", "SetPaintTarget", "SetPaintTarget"});
    dropped("neon");
}

TEST_F(TuningTest, PaintStoresWhatWasPreviewed) {
    EnterHub();
    const auto kept = [&](std::string_view what) {
        // Taken before saving, which leaves the paint screen and could otherwise fall back to the
        // old paint.
        const std::vector<Vec4> previewed = Looks();
        Tap({"SaveColor"});
        EXPECT_EQ(Looks(), previewed) << what;
    };
    Tap({"GoPaint", "SetPaintType"});
    PickColor();
    game->Down("NextColor");
    game->Run(1.5);
    game->Up();
    kept("chameleon");
    const int entry = Int("CAR_0BodyLastColor");
    // Has to hold before the next line, which uses the entry as an index.
    ASSERT_GT(entry, 8) << "a held arrow repeats";
    EXPECT_EQ(SaveBridge::GetVector3OP("CAR_0BodyColorChameleon", {}), GenerateColors().color_chameleons[entry].rgb());

    Tap({"GoPaint", "SetPaintTarget"});
    kept("rims");
    Tap({"GoPaint", "SetPaintTarget", "SetPaintTarget"});
    kept("neon");
    EXPECT_EQ(SaveBridge::GetVector3OP("CAR_0NeonColor", {}), menu().paint.selectedColor.rgb());
    // The three saves cost 3,000 together and leave 97,000.
    EXPECT_EQ(Int("Bank"), 100'000 - 1000 - 500 - 1500);
}

TEST_F(TuningTest, ThePickersMarkerStaysWhereItWasPressed) {
    EnterHub();
    Tap({"GoPaint"});
    const ColorPicker::ColorPicker& picker = *Handle<ColorPicker::ColorPicker>(World::Find<ColorPicker::ColorPicker>());
    const auto marker = [&] { return ui::LocalToScreen(picker.colorIndicator->node(), {}); };

    // On the bottom row every saturation gives black, and the marker still stays under the finger.
    const Vec2 press = game->Locate("paletteRect") + Vec2{30, -ui::Size(*picker.paletteRect).y / 2 + 1};
    game->Tap(press);
    EXPECT_LT(menu().paint.selectedColor.ToHsv().z, 0.02f);
    EXPECT_LT(glm::distance(marker(), press), 1.5f);

    Tap({"ResetColorToWhite"});
    EXPECT_EQ(menu().paint.selectedColor, kWhite);
    EXPECT_EQ(picker.colorIndicator->color, kWhite);
    EXPECT_LT(glm::distance(marker(), press), 1.5f) << "a reset only tints it";

    Tap({"OnSliderValueCanged"});
    EXPECT_LT(glm::distance(marker(), press), 1.5f) << "a new hue only tints it";
}

TEST_F(TuningTest, FitmentKeepsEachAxleAndSettingApart) {
    EnterHub();
    // Both callers aim at an edge of the screen, 0 or 1279, so the slider ends exactly at its
    // lowest or highest value.
    const auto slide_to = [&](float x) { game->Drag(game->Locate("SetAdjustValue"), {x, 70}, 0.2); };
    Tap({"GoAdjust"});
    slide_to(0);
    EXPECT_EQ(game->Text("adjust_value_text"), "-5.0*");
    Tap({"SetAdjustTarget", "SetAdjustHeight"});
    slide_to(1279);
    Tap({"SetAdjustTarget"});
    // The rear height was just pushed to its maximum; the front one, shown now, must still be at
    // 0.
    EXPECT_EQ(game->Text("adjust_value_text"), "0.0 cm");
    // The save holds a tenth of the camber shown: -5.0 on the screen is -0.5 here.
    EXPECT_EQ(SaveBridge::GetFloatOP("CAR_0FrontCamber", 0), -0.5f);
    EXPECT_EQ(SaveBridge::GetFloatOP("CAR_0RearHeight", 0), 0.5f);
    EXPECT_EQ(Int("Bank"), 100'000);
}

} // namespace
} // namespace sidestreet
