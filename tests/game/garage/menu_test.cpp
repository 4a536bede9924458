/*
 * Starts the garage from prepared saves and checks its navigation, popups, name field, tolerance
 * of bad values and orbit camera. Saves are written before EnterGarage, so that the menu meets
 * them as it opens. GarageCameraTest does this setup in its constructor and runs its cases once
 * with a mouse and once with touch; the MenuTest cases run once.
 */
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/common/tags.h"
#include "game/garage/livery/vinyl_slots.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

using MenuTest = GarageTest;
using testing::MatchesRegex;

TEST_F(MenuTest, FirstStartGivesCoinsAndHoldsThePlayerInTheMarket) {
    EnterGarage();
    EXPECT_EQ(game->Text("bank_text"), "25,000 C");
    EXPECT_EQ(Int("FirstLaunch"), 1);
    EXPECT_THAT(SaveBridge::GetStringOP("PlayerName", ""), MatchesRegex("player_[0-9]{6}"));
    EXPECT_EQ(menu().hints.global_hint_text->text, "Welcome, buy your first car!");
    EXPECT_FALSE(game->Reachable("Back"));
    // Called directly because the button is out of reach: the menu itself has to refuse to leave
    // the market until a car is bought.
    menu().Back();
    game->Run(0.1);
    EXPECT_TRUE(game->Reachable("SelectCar"));
}

TEST_F(MenuTest, BackLeadsFromEveryTuningScreenToTheHubAndThenToTheMainScreen) {
    Own({"Pip"});
    EnterGarage();
    Tap({"GoCustomization"});
    // Each round needs the Back before it to have returned to the hub, where the next button is.
    for (const char* screen : {"GoBody", "GoWheels", "GoAdjust", "GoPaint", "GoPerformance", "GoLiveryEditor"}) {
        Tap({screen});
        EXPECT_FALSE(game->Reachable(screen));
        Tap({"Back"});
    }
    // The first Back leaves the part and the body screen together for the hub, the second reaches
    // the main screen with its settings button.
    Tap({"GoBody", "SelectPart:3", "Back", "Back", "GoSettings", "SetQualityLevel:0", "Back", "GoCars"});
    EXPECT_EQ(Int("QualitySettings"), 0);
}

TEST_F(MenuTest, PendingScreensOpenOneAStartWithTheTunedFigures) {
    Own({"Pip"});
    // The saved increase is added to the car's stock SHP in both places that show power.
    SaveBridge::SetIntOP("CAR_0PowerIncrease", 60);
    SaveBridge::SetIntOP("PerformancePopup", 1);
    SaveBridge::SetIntOP("LevelMode", 1);
    EnterGarage();
    EXPECT_EQ(game->Text("performance_power"), PowerText(car().engine.SHP + 60));
    EXPECT_EQ(Int("PerformancePopup"), 0);
    // Both popups were pending, but one start shows one of them: the performance flag is used up
    // while the level flag waits for the restart below.
    EXPECT_EQ(Int("LevelMode"), 1);

    Restart();
    EnterGarage();
    Tap({"LevelsPanelToggle:false", "GoCars"});
    EXPECT_EQ(game->Text("car_power_text"), std::to_string(car().engine.SHP + 60) + " HP");
}

TEST_F(MenuTest, NameIsSavedWhenTheEditEnds) {
    Own({"Pip"});
    SaveBridge::SetStringOP("PlayerName", "A");
    EnterGarage();
    Tap({"player_name"});
    game->Type("da");
    // Tapping another control ends the edit, and that is what writes the name.
    Tap({"GoSettings"});
    EXPECT_EQ(SaveBridge::GetStringOP("PlayerName", ""), "Ada");
}

TEST_F(MenuTest, AHugeSavedNameIsReadBackAsTheNameFieldTakesIt) {
    Own({"Pip"});
    SaveBridge::SetStringOP("PlayerName", "Ada\n L\xffovelace" + std::string(1 << 20, 'w'));
    // The newline is dropped and the invalid byte becomes U+FFFD. That leaves 13 characters, so
    // five of the trailing letters fit into the limit of 18.
    const std::string kept = "Ada L\uFFFDovelacewwwww";
    EnterGarage();
    EXPECT_EQ(menu().player_name->text(), kept);
    EXPECT_EQ(menu().hints.global_hint_text->text, "Welcome back, " + kept);
    EXPECT_EQ(SaveBridge::GetStringOP("PlayerName", ""), kept);
    // Puts a raw name back into the save behind the menu. The field is already full, so the typed
    // letters are refused, yet ending the edit must still overwrite the raw name with the field's
    // text.
    SaveBridge::SetStringOP("PlayerName", "Ada\n L\xffovelace");
    Tap({"player_name"});
    game->Type("typed");
    Tap({"GoSettings"});
    EXPECT_EQ(SaveBridge::GetStringOP("PlayerName", ""), kept);
}

TEST_F(MenuTest, ValuesOutOfRangeLeaveEveryScreenUsable) {
    Own({"Pip"}, -5);
    for (const char* key : {"CAR_0Hood", "CAR_0FrontWheel", "CAR_0BodyLastColor", "CAR_0EngineStage", "lastOpenLevel",
                            "CAR_0PowerIncrease", "QualitySettings", "PlayerLevel", "currentPlayableLevel"}) {
        // At the largest int, adding a stage or the stock power without clamping first would
        // overflow.
        SaveBridge::SetIntOP(key, std::numeric_limits<int>::max());
    }
    SaveBridge::SetIntOP("CAR_0NewCar", 1);
    SaveBridge::SetIntOP("NewQualitySettings", 1);
    SaveBridge::SetIntOP("CAR_0TurboStage", -7);
    // Comparisons with NaN are false, so a plain range check can let it through; the finite
    // position at the end shows that it did not spread to the car.
    SaveBridge::SetFloatOP("CAR_0FrontCamber", std::numeric_limits<float>::quiet_NaN());
    VinylSlots vinyls{CarKeys("CAR_0")};
    // One vinyl has an index far outside its set, the other a set that does not exist and a scale
    // of 0. Both still count as stored, so removing one has to leave one.
    vinyls.Store(1, {.index = 9999, .category = "logos"});
    vinyls.Store(4, {.index = 1, .category = "no such set", .position = {40, -3}, .scale = 0});
    EnterGarage();

    Tap({"GoSettings", "Back", "PlaySingleSubmenuToggle:true", "LevelsPanelToggle:true", "LevelsPanelToggle:false",
         "PlaySingleSubmenuToggle:false", "GoCustomization"});
    Tap({"GoBody", "SelectPart:2", "InstallPart", "GoWheels", "Back", "GoAdjust", "Back", "GoPaint", "Back"});
    Tap({"GoPerformance", "GoUpgradeDialog:0", "DowngradeStage", "Back"});
    Tap({"GoLiveryEditor", "EditVinyl:0", "EditVinyl:1", "Back", "RemoveVinyl:0", "Back", "Back"});
    EXPECT_EQ(Int("CAR_0Hood"), 0);
    // The stage is first brought down to the highest, 5, and the downgrade then takes one off.
    EXPECT_EQ(Int("CAR_0EngineStage"), 4);
    EXPECT_EQ(VinylSlots(car().keys()).Count(), 1);
    EXPECT_TRUE(IsFinite(car().node().position()));
}

TEST_F(MenuTest, WithNoCarInTheSelectedSlotThePlayerIsSentToPickOne) {
    Own({"Pip", "No such car"});
    // A slot past the end of the garage. Slot 1 is no help either, since its model is unknown,
    // which leaves Pip in slot 0 as the one usable car.
    SaveBridge::SetIntOP("Car", 777);
    EnterGarage();
    EXPECT_FALSE(menu().car);

    Tap({"PlaySingleSubmenuToggle:true", "GoSingle"});
    EXPECT_EQ(game->Text("car_name_text"), "");
    // With no car shown, SelectCar and GoCustomization have nothing to act on and must leave the
    // picker open, so that PrevCar can still reach Pip.
    Tap({"SelectCar", "GoCustomization", "PrevCar", "SelectCar"});
    EXPECT_EQ(World::SceneName(), scenes::kMenu);
    EXPECT_EQ(game->Text("current_car_text"), "Pip");
}

class GarageCameraTest : public GarageTest, public testing::WithParamInterface<Os> {
protected:
    GarageCameraTest() {
        // The platform has to be set before Restart, which starts the game again with these
        // options.
        options.os = GetParam();
        Restart();
        Own({"Pip"});
        EnterGarage();
    }
    static Vec3 Angles() { return menu().orbit.rig().local_euler(); }
};

TEST_P(GarageCameraTest, DragsOrbitWithinTheTiltLimits) {
    const float yaw = Angles().y;
    game->Drag({500, 360}, {600, 360}, 0.3);
    game->Run(1);
    // DeltaAngle gives the shortest signed turn, so a yaw that passes 360 does not upset the
    // comparison.
    EXPECT_GT(DeltaAngle(yaw, Angles().y), 3);

    // More travel than the tilt range needs, so the camera comes to rest on its upper limit of 50.
    for (int flick = 0; flick < 4; ++flick) game->Drag({640, 600}, {640, 200}, 0.3);
    game->Run(1);
    EXPECT_NEAR(Angles().x, 50, 0.01f);

    // However hard it is flung at the floor, it never comes back up.
    float pitch = Angles().x;
    for (int flick = 0; flick < 6; ++flick) {
        game->Down({640, 150});
        game->Move({640, 650});
        game->Up();
        game->Run(0.3);
        // Measured from 0 because an Euler angle just below it may read as nearly 360. Each flick
        // may lower the pitch or leave it, but a rebound from the lower limit would raise it and
        // fail here.
        EXPECT_LE(DeltaAngle(0, Angles().x), pitch + 0.01f);
        pitch = DeltaAngle(0, Angles().x);
    }
    EXPECT_LE(pitch, 3);
}

TEST_P(GarageCameraTest, ZoomsButNotInTheLiveryEditor) {
    // Both gestures ask for more zoom than is allowed: the wheel turns by 20, or two fingers go
    // from 20 to 500 pixels apart. Either way the zoom stops at 0.7.
    const auto zoom_in = [&] {
        if (GetParam() == Os::kLinux) return game->Scroll(20);
        game->Down({600, 400}, 0);
        game->Down({620, 400}, 1);
        game->Move({1100, 400}, 1);
        game->Up(1);
        game->Up(0);
    };
    zoom_in();
    EXPECT_FLOAT_EQ(menu().orbit.zoom, 0.7f);

    Tap({"GoCustomization", "GoLiveryEditor"});
    game->Scroll(-20);
    EXPECT_FLOAT_EQ(menu().orbit.zoom, 0.7f);
    Tap({"Back"});
    EXPECT_FLOAT_EQ(menu().orbit.zoom, 1);
}

TEST_P(GarageCameraTest, APressThatSlipsIsNoTap) {
    Tap({"GoCustomization", "GoPerformance"});
    EXPECT_FALSE(game->Reachable("UpgradeStage")) << "the tap that opened the screen also hit a row";
    const Vec2 row = game->Locate("GoUpgradeDialog:2");
    game->Drag(row, row + Vec2{4, 0}, 0.1);
    EXPECT_FALSE(game->Reachable("UpgradeStage"));

    Tap({"GoUpgradeDialog:2", "GoUpgradeDialog:3"});
    // Row 3 is the nitrous part, so seeing the exhaust means that the open dialog kept the second
    // tap from the row behind it.
    EXPECT_EQ(game->Text("stage_part_name_text"), "Exhaust");
}

TEST_P(GarageCameraTest, StaysStillUntilThePickerIsLetGo) {
    Tap({"GoCustomization", "GoPaint"});
    const Vec3 before = Angles();
    const Vec2 square = game->Locate("paletteRect");
    game->Down(square);
    // The pointer travels 360 pixels sideways, well away from where it was pressed, but the drag
    // still belongs to the picker and must not reach the camera.
    for (float x = 40; x < 400; x += 40) game->Move(square + Vec2{x, x / 2});
    EXPECT_LT(glm::distance(Angles(), before), 0.01f);
    game->Up();
    game->Run(0.1);
    EXPECT_FALSE(menu().modes.paint_mod);
}

TEST_F(MenuTest, AClickThatJumpsThePointerThereDoesNotTurnTheCamera) {
    Own({"Pip"});
    EnterGarage();
    const Vec3 before = menu().orbit.rig().local_euler();
    // A pen, a touch screen or a remote desktop moves the pointer in one event, in the frame of the press.
    Vec2 last{640, 360};
    for (const Vec2& point : {Vec2{1200, 600}, Vec2{80, 80}, Vec2{900, 200}}) {
        // The move and the press are queued without a frame between them. The first jump has a
        // delta of (560, 240), which would swing the camera far if it counted as part of the drag.
        game->Push(MouseEvent{PointerAction::kMove, point, point - std::exchange(last, point)});
        game->Push(MouseEvent{PointerAction::kDown, point, {}});
        game->Frame();
        game->Push(MouseEvent{PointerAction::kUp, point, {}});
        game->Run(0.5);
    }
    EXPECT_LT(glm::distance(menu().orbit.rig().local_euler(), before), 0.01f);

    // The motion that follows the press still turns it.
    game->Push(MouseEvent{PointerAction::kDown, {900, 200}, {}});
    game->Frame();
    for (int frame = 0; frame < 10; ++frame) {
        // Ten moves of 10 pixels, one a frame, make the same 100 pixel drag that turns the camera
        // in the orbit test.
        game->Push(MouseEvent{PointerAction::kMove, {900 + 10 * frame, 200}, {10, 0}});
        game->Frame();
    }
    game->Push(MouseEvent{PointerAction::kUp, {990, 200}, {}});
    game->Run(0.5);
    EXPECT_GT(std::abs(DeltaAngle(before.y, menu().orbit.rig().local_euler().y)), 3);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, GarageCameraTest, testing::Values(Os::kLinux, Os::kAndroid));

} // namespace
} // namespace sidestreet
