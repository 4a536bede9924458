/*
 * Builds a car in the garage through its own controls, by mouse and by touch, and checks that the
 * same car is there after a restart and in the city. Build is a snapshot by value, so one taken
 * before a restart can be compared with the car loaded after it. Buy and PlaceVinyl spend money
 * and keep the fixture's bank in step, so the saved balance is checked along with the car.
 */
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/common/tags.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

/// What a player can tell a car by.
struct Build {
    std::string model;
    int tuning_power;
    bool spoiler_fitted;
    int rim;
    float front_camber;
    Vec3 paint;
    std::vector<Vec4> vinyls; // place, size, and the number of twins

    // The comparison is exact, floats included: a value that shifted at all on its way through the
    // save would fail.
    bool operator==(const Build&) const = default;
};

Build BuildOf(const Car& car) {
    const CarRecords::wheels_settings& wheels = car.looks.carData->wheels_data;
    Build build{car.listing.Car_Model,
                car.engine.THP,
                car.looks.customize_parts[3]->child(1).active(),
                wheels.wheels_index,
                wheels.front_camber,
                car.livery.livery_canvas->node().At("color").Require<ui::Image>().color.rgb(),
                {}};
    for (const Node* vinyl : car.livery.VinylContainer().Children()) {
        // x and y hold the place, z the size and w the number of children, which is 1 for a
        // mirrored vinyl.
        build.vinyls.emplace_back(ui::AnchoredPosition(*vinyl), vinyl->local_scale().x, vinyl->child_count());
    }
    return build;
}

class GarageJourney : public GarageTest, public testing::WithParamInterface<Os> {
protected:
    /// Taps `control`, which must cost what the text `price` says.
    void Buy(std::string_view control, std::string_view price) {
        game->Run(0.3);
        // The price is read before the tap, while the item is still on offer. std::stoi stops at
        // the first character that does not belong to a number, so "1,500" would be read as 1 and
        // the balance check would fail.
        const int cost = std::stoi(game->Text(price));
        ASSERT_GT(cost, 0) << control;
        Tap({control});
        bank -= cost;
        EXPECT_EQ(Int("Bank"), bank) << control;
    }

    void PlaceVinyl(std::string_view item, Vec3 on_car, bool mirrored) {
        Tap({item});
        if (mirrored) Tap({"SetMirror"});
        game->Run(1.5);
        // The target is worked out from the camera as it stands, hence the wait before it.
        LeadHandleTo(Camera::Main()->ToScreen(car().node().ToWorldPoint(on_car)));
        game->Up();
        game->Run(1);
        const Vec2 grip = game->Locate("scale");
        game->Drag(grip, grip + Vec2{15, 10}, 0.3);
        Tap({"color_picker", "BuyVinyl"});
        // A fixed 100 that is not read from the screen; the journey compares the total with the
        // saved balance at the end.
        bank -= 100;
    }

    // Has to match the balance the game starts with, which the first journey asserts as 25,000 C.
    int bank = 25'000;
};

TEST_P(GarageJourney, ANewPlayerBuildsACarAndFindsItAgainAfterARestart) {
    // The new system takes effect with the restart.
    options.os = GetParam();
    Restart();
    EnterGarage();
    ASSERT_EQ(game->Text("bank_text"), "25,000 C");
    Buy("SelectCar", "car_price_text");

    AwaitScene(scenes::kOpenCity);
    game->Run(1);
    ASSERT_EQ(World::FindWithTag(tags::kPlayer)->name(), "CAR_0");
    ClosePopups();
    Tap({"Pause", "BackToMenu"});
    EnterGarage();

    Tap({"GoCustomization", "GoPerformance", "GoUpgradeDialog:0"});
    Buy("UpgradeStage", "stage_price_text");
    Tap({"Back", "GoBody", "SelectPart:3", "NextSlot"});
    Buy("InstallPart", "part_price_text");
    // Read before the purchase, since NextSlot moves one rim on and the check further down expects
    // stock_rim + 1.
    const int stock_rim = Int("CAR_0FrontWheel");
    Tap({"GoWheels", "NextSlot"});
    Buy("InstallPart", "part_price_text");
    Tap({"GoPaint", "paletteRect", "OnSliderValueCanged"});
    Buy("SaveColor", "paint_price_text");
    Tap({"GoAdjust"});
    game->Drag(game->Locate("SetAdjustValue"), game->Locate("SetAdjustValue") + Vec2{90, 0}, 0.3);
    Tap({"Back", "GoLiveryEditor"});

    PlaceVinyl("SelectVinyl:1", {0.2f, 0.25f, 1.3f}, false);
    Tap({"OpenVinylsBrowser", "GoVinylCategory:logos"});
    PlaceVinyl("SelectVinyl:4", {0.85f, -0.05f, 0.3f}, true);
    Tap({"RemoveVinyl:0", "Back", "Back"});
    // The first vinyl has been removed, so the second must have moved down to slot 0 with its
    // category and place.
    EXPECT_EQ(SaveBridge::GetStringOP("CAR_0VinylCategory0", ""), "logos");
    EXPECT_NE(SaveBridge::GetVector2OP("CAR_0VinylPos0"), Vec2{0.5f});

    car().SetMyWheels(); // brings its record of the fitment up to date
    const Build built = BuildOf(car());
    EXPECT_GT(built.tuning_power, 0);
    EXPECT_TRUE(built.spoiler_fitted);
    EXPECT_EQ(built.rim, stock_rim + 1);
    EXPECT_GT(built.front_camber, 0.2f);
    EXPECT_NE(built.paint, Vec3{1});
    ASSERT_EQ(built.vinyls.size(), 1);
    EXPECT_GT(built.vinyls[0].z, 0.3f);
    EXPECT_EQ(built.vinyls[0].w, 1);

    Restart();
    EnterGarage();
    EXPECT_EQ(BuildOf(car()), built);
    EXPECT_EQ(menu().bank, bank);

    Tap({"PlaySingleSubmenuToggle:true", "GoSingle"});
    AwaitScene(scenes::kOpenCity);
    // The city puts together its own car from the save, so this tests a second reader beside the
    // garage.
    EXPECT_EQ(BuildOf(World::FindWithTag(tags::kPlayer)->Require<Car>()), built);
    EXPECT_EQ(Int("Bank"), bank);
}

TEST_P(GarageJourney, ATestDriveTakesTheCarOnDisplayAndCostsNothing) {
    options.os = GetParam();
    Restart();
    EnterGarage();
    Tap({"GoPremiumCars"});
    // Copied now, because the car on display does not outlast the change of scene.
    const std::string model = car().listing.Car_Model;
    Tap({"GoTestDrive:1"});
    AwaitScene(scenes::kOpenCity);
    EXPECT_EQ(World::FindWithTag(tags::kPlayer)->Require<Car>().listing.Car_Model, model);
    EXPECT_EQ(Int("Bank"), 25'000);
    EXPECT_FALSE(SaveBridge::HasKeyOP("dailyRewardUnlocked"));
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, GarageJourney, testing::Values(Os::kLinux, Os::kAndroid));

} // namespace
} // namespace sidestreet
