/*
 * Checks how vinyls get from the save, or from the editor, onto a car's livery and from there onto
 * its painted sides. Saved slots are written before the car is spawned, because it rebuilds its
 * vinyls while it is being readied. The last test closes the circle: it takes texture coordinates
 * from a ray against the body, paints a vinyl there and looks for its colour in a rendered
 * picture.
 */
#include "content/cars/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/car/cam.h"
#include "game/common/vinyls.h"
#include "game/services/save_bridge.h"
#include "support/proving_ground.h"

namespace sidestreet {
namespace {

using Liveries = ProvingGround;

// Fills one slot of the first car's save with a scale of 1. The rotation and colour are left
// unsaved, so the car has to cope without them.
void SaveVinyl(int slot, std::string_view set, int index, Vec2 uv, int mirrored) {
    const CarKeys keys("CAR_0");
    SaveBridge::SetStringOP(keys.VinylCategory(slot), set);
    SaveBridge::SetIntOP(keys.VinylIndex(slot), index);
    SaveBridge::SetVector2OP(keys.VinylPos(slot), uv);
    SaveBridge::SetFloatOP(keys.VinylScale(slot), 1);
    SaveBridge::SetIntOP(keys.VinylMirrored(slot), mirrored);
}

TEST_F(Liveries, SavedVinylsAreRebuiltInSlotOrderAndTheCanvasRestsAfterwards) {
    SaveVinyl(0, "logos", 2, {0.3f, 0.4f}, 1);
    // An unknown set name falls back to the shapes, so this slot is shown as shape 3. The index
    // 9999 below lies beyond its set, and that slot is skipped.
    SaveVinyl(1, "no such set", 3, {0.5f, 0.5f}, 0);
    SaveVinyl(2, "emojis", 9999, {0.5f, 0.5f}, 0);
    const Car& car = Ready();

    const Node& vinyls = car.livery.VinylContainer();
    // The mirror image of the first vinyl is its child, so it doesn't add to this count.
    ASSERT_EQ(vinyls.child_count(), 2);
    EXPECT_EQ(vinyls.child(0).Require<ui::Image>().sprite, car.livery.vinyl_manager->logos[2]);
    EXPECT_EQ(vinyls.child(0).child(0).name(), "Vinyl2Mirror");
    EXPECT_EQ(vinyls.child(1).Require<ui::Image>().sprite, car.livery.vinyl_manager->shapes[3]);
    EXPECT_EQ(car.looks.carData->vinyls[0].v_category, 2);
    EXPECT_EQ(car.looks.carData->vinyls.size(), 2u) << "others are sent only what is shown";
    EXPECT_FALSE(car.livery.livery_canvas->node().active());
}

TEST_F(Liveries, EditModeHandsOverTheVinylAndItsFreeTwin) {
    Car& car = Ready();
    car.livery.uv_X_offset = 0.05f;
    car.AddVinyl(0, Vinyls::kShapes, {0.3f, 0.6f}, 20, 2, kWhite, 1, true);

    const Node* twin = car.livery.mirrored_vinyl.get();
    ASSERT_NE(twin, nullptr);
    // While being edited, the twin hangs beside its vinyl and not below it, so its place is worked
    // out in full: 1 - 0.3 + 0.05 = 0.75 across, and 20 degrees turned to 340.
    EXPECT_EQ(twin->parent(), &car.livery.VinylContainer());
    EXPECT_NEAR(ui::AnchoredPosition(*twin).x / car.livery.size, 0.75f, 1e-5f);
    EXPECT_EQ(twin->local_scale(), Vec3(-0.5f, 0.5f, 1));
    EXPECT_NEAR(ui::Rotation(*twin), 340, 1e-3f);
    Run(1);
    EXPECT_TRUE(car.livery.livery_canvas->node().active());
}

TEST_F(Liveries, AVinylIsSeenWhereTheRayFoundItsCoordinatesAndAtTheSameSpotOpposite) {
    for (const content::CarModel& model : content::Catalogue()) {
        SCOPED_TRACE(model.name);
        Reset();
        Car& car = Ready(model.name);
        // The chase camera would move the view away from where the test puts it.
        World::Find<CAM>()->SetEnabled(false);
        // The ray needs the body's mesh to give texture coordinates. These colliders are taken
        // away again before time runs.
        car.CreateMeshColliders();
        const Vec3 door{0, 0.55f, 0.1f};
        const auto hit = Physics::Raycast(door + kRight * 5.0f, -kRight, 5);
        ASSERT_TRUE(hit);
        car.RemoveMeshColliders();

        const Car::vinyl_data green{.v_pos = hit->uv, .v_scale = 0.4f, .v_mirrored = 1, .v_color = {0, 1, 0}};
        car.livery.ShowVinyls({&green, 1});
        // Gives the livery time to be drawn before the picture is taken.
        Run(0.2f);
        for (const float side : {1.0f, -1.0f}) {
            Camera& camera = *Camera::Main();
            camera.node().Teleport({door + kRight * (4 * side), LookRotation(kRight * -side)});
            const Bitmap picture = game->Picture();
            const auto is_green = [&](float along) {
                // The hit lies on the right side; multiplying x by the side gives the matching
                // point on the left.
                const Vec3 pixel = camera.ToScreen({hit->point.x * side, door.y, door.z + along});
                const std::uint8_t* rgb =
                    picture.Pixel(static_cast<int>(pixel.x), picture.height - static_cast<int>(pixel.y));
                // Green must beat both other channels by 30, so white or grey paint doesn't count.
                return rgb[1] > rgb[0] + 30 && rgb[1] > rgb[2] + 30;
            };
            EXPECT_TRUE(is_green(0)) << side;
            // A quarter of a metre to either side the paint must show again, which bounds both the
            // vinyl's size and its error in place.
            EXPECT_FALSE(is_green(0.25f) || is_green(-0.25f)) << side;
        }
    }
}

} // namespace
} // namespace sidestreet
