/*
 * Flies the photo mode's camera by keys and mouse, then by touch, and checks that leaving the mode
 * hands the controls back. The tests measure camera movement as the difference between two
 * positions, and use a ceiling to see that the camera stops at obstacles. The last test checks
 * that leaving does not make a car driveable that was held for another reason.
 */
#include "game/drive/photo_mode.h"

#include "content/levels.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/services/levels.h"
#include "game/services/save_bridge.h"
#include "support/drive_test.h"

namespace sidestreet {
namespace {

class PhotoJourney : public DriveTest {
protected:
    /// Enters for the first time, through the tutorial.
    void Enter() {
        // The control for leaving stays out of reach until the tutorial is skipped, so a first
        // visit needs both taps.
        game->Tap("ActivatePhotoMode:true");
        EXPECT_FALSE(game->Reachable("ActivatePhotoMode:false"));
        game->Tap("SkipTutorial");
    }

    /// How far `act` moves the camera.
    template <class Act>
    static Vec3 Travel(Act act) {
        // Net displacement: a path that returns to its start counts as zero.
        const Vec3 start = camera().position();
        act();
        return camera().position() - start;
    }

    /// A thin ceiling over the camera; returns the height of its underside.
    static float AddCeiling() {
        // The box is 0.1 thick and centred 3 above the camera, so its underside is 2.95 above it.
        const Vec3 center = camera().position() + kUp * 3.0f;
        World::Create("ceiling", {center, {}}).Add<BoxCollider>(Vec3{60, 0.1f, 60});
        return center.y - 0.05f;
    }
};

TEST_F(PhotoJourney, KeysAndMouseFlyTheCameraAndGiveTheCarBack) {
    Prepare();
    StartDrive();
    const Vec3 parked = car().node().position();
    Enter();
    const Pose start = camera().pose();
    EXPECT_EQ(game->Text("speed_text"), "");
    game->Tap("ShowHideUI:true");
    EXPECT_EQ(game->Text("speed_text"), "0");
    EXPECT_FALSE(game->Reachable("Pause"));
    game->Tap("ShowHideUI:false");

    EXPECT_EQ(Travel([&] { HoldKey(Key::kW, 0.5); }), Vec3{}) << "the pointer is still free";
    // After this key the same kind of press that did nothing above moves the camera: S for 0.5
    // goes back by about 5.
    HoldKey(Key::kC, 0.05);
    EXPECT_NEAR(glm::dot(Travel([&] { HoldKey(Key::kS, 0.5); }), camera().forward()), -5, 0.6);
    EXPECT_LT(glm::distance(car().node().position(), parked), 0.2);

    const float ceiling = AddCeiling();
    game->SetKey(Key::kLeftShift, true);
    HoldKey(Key::kQ, 1);
    // The lower bound is what shows that the camera stopped beneath the ceiling; having passed
    // through it would make the gap negative.
    EXPECT_THAT(ceiling - camera().position().y, testing::AllOf(testing::Ge(0.29f), testing::Lt(1.2f)));

    // 100 across turns the camera by 18 degrees. At that rate 5000 would be 900 degrees of pitch,
    // yet the view must stop looking almost straight up.
    game->Push(MouseEvent{PointerAction::kMove, {}, {100, 5000}});
    game->Frame();
    EXPECT_NEAR(DeltaAngle(EulerAngles(start.rotation).y, camera().euler().y), 18, 0.5);
    EXPECT_GT(camera().forward().y, 0.99);
    HoldKey(Key::kB, 0.05);
    EXPECT_LT(glm::distance(camera().position(), start.position), 0.01);

    HoldKey(Key::kEscape, 0.05);
    EXPECT_TRUE(Input::CursorVisible());
    // The same key that flew the camera must now drive the car.
    HoldKey(Key::kW, 1.5);
    EXPECT_GT(glm::distance(car().node().position(), parked), 3);

    game->Tap("ActivatePhotoMode:true");
    EXPECT_FALSE(game->Reachable("SkipTutorial"));
    camera().SetPosition(car().node().position() + kUp * 200.0f);
    game->Run(4);
    EXPECT_NEAR(glm::distance(camera().position(), car().node().position()), 60, 3) << "the leash";
}

TEST_F(PhotoJourney, GesturesFlyTheCameraAndEndWithTheMode) {
    Prepare(Os::kAndroid);
    StartDrive();
    Enter();
    // A drag from a point to itself is a finger held still.
    const auto hold = [&](Vec2 point, double seconds) { return Travel([&] { game->Drag(point, point, seconds); }); };
    EXPECT_NEAR(hold({640, 500}, 1).y, 2.5, 0.25);
    const Vec3 sideways = hold({1200, 500}, 0.5);
    EXPECT_NEAR(glm::dot(sideways, camera().right()), 1.25, 0.25);
    EXPECT_NEAR(sideways.y, 0, 0.01);

    const float ceiling = AddCeiling();
    hold({640, 500}, 2);
    // At the 2.5 per second seen above, two seconds would climb 5, but only 2.95 is free, so the
    // ceiling has to stop it.
    EXPECT_NEAR(ceiling - camera().position().y, 0.53, 0.04);

    const float heading = camera().euler().y;
    game->Drag({400, 300}, {900, 300}, 1);
    EXPECT_THAT(DeltaAngle(heading, camera().euler().y), testing::AllOf(testing::Lt(-30), testing::Ge(-40.1)));

    game->SetFrameRate(50); // a step for every frame, so that no movement falls between two steps
    game->Down(Vec2{500, 300}, 0);
    game->Down(Vec2{700, 300}, 1);
    // The fingers go from 200 to 300 apart, and this spread of 100 moves the camera forward by
    // 0.7.
    EXPECT_NEAR(glm::dot(Travel([&] { game->Move({800, 300}, 1); }), camera().forward()), 0.7, 0.01);
    game->Up(1);
    EXPECT_EQ(Travel([&] { game->Run(0.5); }), Vec3{}) << "the finger left over from a pinch";
    game->Up(0);

    game->Tap("ActivatePhotoMode:false");
    game->Run(3);
    // A finger on the handbrake must no longer move the camera, while the gas moves it along with
    // the car.
    EXPECT_LT(glm::length(hold(game->Locate("SetEbrake:1"), 0.5)), 0.02);
    EXPECT_GT(glm::length(hold(game->Locate("SetGas:1"), 1.5)), 2);
}

TEST_F(PhotoJourney, LeavingReleasesNeitherAWreckNorACarHeldForItsCountdown) {
    Prepare();
    // Marks the tutorial as seen, so that `visit` can enter and leave without skipping it.
    SaveBridge::SetIntOP("PhotoModeTutorial", 1);
    AwaitScene(scenes::kMenu);
    content::LevelLadder().LevelIsOnNow = true;
    StartDrive();
    game->Tap("Dismiss");
    // Waits for the countdown to begin, so that the first visit falls while the car is still held.
    ASSERT_TRUE(game->RunUntil([&] { return game->Text("titleText") == "3"; }, 6));
    // The car is held during the visit in any case; the result is whether it can be driven after
    // leaving.
    const auto visit = [&](double seconds) {
        game->Tap("ActivatePhotoMode:true");
        game->Run(seconds);
        EXPECT_FALSE(car().Driveble);
        game->Tap("ActivatePhotoMode:false");
        return car().Driveble;
    };

    // Half a second leaves the countdown from 3 unfinished, whereas the next visit of 4 outlasts
    // it.
    EXPECT_FALSE(visit(0.5));
    EXPECT_TRUE(visit(4)) << "the countdown ended meanwhile";
    EXPECT_THAT(game->Text("timeText"), testing::EndsWith(" S"));
    car().Kill();
    EXPECT_FALSE(visit(0.1));
}

} // namespace
} // namespace sidestreet
