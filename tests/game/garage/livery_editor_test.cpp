/*
 * Drives the livery editor through its buttons and drags, and compares three views of each vinyl:
 * the saved slot, the node on the car's canvas and the point on the body as the camera sees it.
 * Most tests fill the slots first, enter the garage and open the editor, then edit and either keep
 * the result with BuyVinyl or leave with Back. Runs of 1.5 s let the camera settle before pixels
 * are read. The last test repeats a drag over several panels of every car model.
 */
#include <cmath>
#include <limits>
#include <set>

#include "content/cars/catalogue.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect.h"
#include "game/garage/livery/body_surface.h"
#include "support/garage_test.h"
#include "support/log_capture.h"

namespace sidestreet {
namespace {

using testing::ElementsAre;

class LiveryEditorTest : public GarageTest {
protected:
    static VinylSlots Slots() { return VinylSlots(CarKeys("CAR_0")); }
    static Node& Canvas() { return car().livery.VinylContainer(); }
    // The vinyl's place as a share of the canvas size, the same unit in which VinylSlots saves
    // positions, so the two can be compared directly.
    static Vec2 UvOf(int child) { return ui::AnchoredPosition(Canvas().child(child)) / car().livery.size; }
    static Vec2 HandlePixel() { return ui::LocalToScreen(*menu().vinyl_editor.vinyl_controller, {}); }
    // Goes from the canvas back to the body and from there to the screen. The vinyl must lie on
    // the body, since the optional is read without a check.
    static Vec2 PixelOf(int child) { return Camera::Main()->ToScreen(FindBodyPoint(car(), UvOf(child))->position); }

    static std::vector<std::string> CanvasNames() {
        std::vector<std::string> names;
        for (const Node* vinyl : Canvas().Children()) names.push_back(vinyl->name());
        return names;
    }

    /// Vinyl i shows sprite i, and the odd ones are mirrored.
    void EnterWithVinyls(int count) {
        Own({"Corso"});
        for (int slot = 0; slot < count; ++slot) {
            Slots().Store(slot,
                          {.index = slot % 16, .category = "logos", .position = {0.25f, 0.1f}, .mirrored = slot % 2});
        }
        EnterGarage();
        Tap({"GoCustomization", "GoLiveryEditor"});
    }
};

TEST_F(LiveryEditorTest, SlotsStayInStepWithTheCanvas) {
    EnterWithVinyls(3);
    const SavedVinyl second = Slots().Load(1);
    Tap({"EditVinyl:0", "SetMirror", "BuyVinyl"});
    EXPECT_EQ(Slots().Load(0).mirrored, 1);
    EXPECT_LT(glm::distance(Slots().Load(0).position, Vec2{0.25f, 0.1f}), 1e-5f) << "the mirror button keeps its place";
    EXPECT_THAT(CanvasNames(), ElementsAre("Vinyl0", "Vinyl1", "Vinyl2"));

    // Leaving with Back drops the edit: the mirroring is undone on the car, and the saved slot is
    // as before.
    Tap({"EditVinyl:1", "SetMirror", "color_picker", "Back"});
    EXPECT_THAT(CanvasNames(), ElementsAre("Vinyl0", "Vinyl1", "Vinyl2"));
    EXPECT_EQ(Slots().Load(1), second);
    EXPECT_EQ(UvOf(1), second.position);
    EXPECT_EQ(Canvas().child(1).child_count(), 1) << "its twin is back";

    // A new vinyl left with Back must leave nothing behind. Removing the first one then moves the
    // saved slots down: slot 1 becomes slot 0 and slot 2 is erased, while the nodes keep their old
    // names.
    Tap({"OpenVinylsBrowser", "SelectVinyl:5", "SetMirror", "Back", "GoMyVinylsList", "RemoveVinyl:0"});
    EXPECT_FALSE(menu().vinyl_editor.selected()) << "the tap on delete also opened a vinyl";
    EXPECT_THAT(CanvasNames(), ElementsAre("Vinyl1", "Vinyl2"));
    EXPECT_EQ(Slots().Load(0), second);
    EXPECT_FALSE(SaveBridge::HasKeyOP("CAR_0VinylPos2"));
    EXPECT_EQ(Int("Bank"), 100'000);
}

TEST_F(LiveryEditorTest, ADamagedVinylIsEditedAsTheCarShowsItAndSavedMended) {
    Own({"Corso"});
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Both NaN values must be shown as 0, which puts the vinyl at {0.25, 0}. The equality checks
    // below also catch a NaN that stays, as NaN equals nothing, not even itself.
    Slots().Store(0, {.index = 2, .category = "logos", .position = {0.25f, kNaN}, .scale = 1, .rotation = kNaN});
    EnterGarage();
    Tap({"GoCustomization", "GoLiveryEditor"});
    const Node& shown = Canvas().child(0);
    const Vec2 place = ui::AnchoredPosition(shown);
    ASSERT_EQ(place, Vec2(0.25f, 0) * car().livery.size);
    Tap({"EditVinyl:0", "Back"});
    EXPECT_EQ(ui::AnchoredPosition(Canvas().child(0)), place);
    EXPECT_EQ(ui::Rotation(Canvas().child(0)), 0);
    Tap({"EditVinyl:0", "BuyVinyl"});
    // Buying writes the mended numbers over the damaged ones; the rotation is read here from its
    // own key in the save.
    EXPECT_FALSE(std::isnan(Slots().Load(0).position.y) || std::isnan(SaveBridge::GetFloatOP("CAR_0VinylRot0", 0)));
}

TEST_F(LiveryEditorTest, AFullCarTakesNoMoreVinylsAndNoCoins) {
    EnterWithVinyls(CarKeys::kVinylSlots);
    // A full car uses slots 0 to 99, so one more vinyl would need slot 100, whose key must not
    // appear.
    Tap({"OpenVinylsBrowser", "SelectVinyl:0", "BuyVinyl"});
    EXPECT_EQ(Int("Bank"), 100'000);
    EXPECT_FALSE(SaveBridge::HasKeyOP("CAR_0VinylCategory100"));

    Tap({"Back", "GoMyVinylsList"});
    game->Run(0.3);
    // The list is dragged left again and again to bring its far end, with vinyl 99, within reach
    // of a tap.
    for (int drag = 0; drag < 12; ++drag) game->Drag({1100, 300}, {200, 300}, 0.5);
    Tap({"RemoveVinyl:99"});
    EXPECT_EQ(Slots().Count(), 99);
}

TEST_F(LiveryEditorTest, ADragStartsFromTheVinylsOwnPlace) {
    EnterWithVinyls(1);
    Tap({"EditVinyl:0"});
    game->Run(1.5);
    const Vec3 before = FindBodyPoint(car(), UvOf(0))->position;
    game->Down("vinyl_controller");
    game->Run(0.2);
    // A press without a move must not make the vinyl jump; the distance is measured on the body,
    // not on the canvas.
    EXPECT_LT(glm::distance(FindBodyPoint(car(), UvOf(0))->position, before), 0.02f);

    game->Move({640, 715}); // off the car
    game->Run(0.3);
    // Off the car the vinyl keeps its last place on the body, wherever the pointer goes next.
    const Vec2 last_on_body = UvOf(0);
    game->Move({1200, 715});
    game->Run(0.3);
    EXPECT_EQ(UvOf(0), last_on_body);
}

TEST_F(LiveryEditorTest, ScalingAndTurningDoNotDependOnTheScreen) {
    for (const glm::ivec2& size : {glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}}) {
        // Set before Restart, so that the game starts anew with this screen size.
        options.size = size;
        Restart();
        EnterWithVinyls(1);
        Tap({"EditVinyl:0"});
        game->Run(1.5);
        const Vec2 grip = game->Locate("scale");
        // The extra pull is 30 pixels on a screen 720 high and grows with the height: 32 at 768
        // and 45 at 1080. The same share of the height must give the same scale, and ending
        // straight along y from the handle must give a turn of 90 degrees.
        const float farther = glm::distance(grip, HandlePixel()) + 30 * static_cast<float>(size.y) / 720;
        game->Drag(grip, HandlePixel() + Vec2{0, farther}, 0.3);
        Tap({"BuyVinyl"});
        EXPECT_NEAR(Slots().Load(0).scale, 2, 0.05f);
        EXPECT_NEAR(Slots().Load(0).rotation, 90, 1);
    }
}

TEST_F(LiveryEditorTest, AVinylMirroredOnADoorKeepsItsPlaceSizeAndTurn) {
    Own({"Corso"});
    EnterGarage();
    Tap({"GoCustomization", "GoLiveryEditor", "GoVinylCategory:logos", "SelectVinyl:3"});
    const Node& body = car().node();
    // Swings the camera to the side from which the ray below comes, as the door must be in view
    // for the handle to be led there.
    menu().orbit.SwingTo(body.rotation() * -kRight);
    game->Run(1.5);
    const std::optional<BodyPoint> door = CastOntoBody(body.ToWorldPoint({-3, -0.08f, 0.2f}), body.rotation() * kRight);
    ASSERT_TRUE(door);
    LeadHandleTo(Camera::Main()->ToScreen(door->position));
    game->Up();
    game->Run(1.5);
    const Vec2 grip = game->Locate("scale");
    // Pulled outwards and also 20 pixels along y, so that both scale and turn leave their starting
    // values; otherwise a mirror button that reset them would go unnoticed.
    game->Drag(grip, grip + glm::normalize(grip - HandlePixel()) * 40.0f + Vec2{0, 20}, 0.3);
    const Node& placed = Canvas().child(0);
    // The node's own scale is a quarter of the saved one, hence the factor: a saved scale of 2 is
    // shown as 0.5.
    const SavedVinyl before{.position = UvOf(0), .scale = placed.local_scale().x * 4, .rotation = ui::Rotation(placed)};
    ASSERT_GT(before.scale, 1.5f);

    Tap({"SetMirror"});
    game->Run(0.5);
    EXPECT_LT(glm::distance(UvOf(0), before.position), 1e-5f);
    Tap({"BuyVinyl"});
    const SavedVinyl saved = Slots().Load(0);
    EXPECT_EQ(saved.mirrored, 1);
    EXPECT_LT(glm::distance(saved.position, before.position), 1e-5f);
    EXPECT_NEAR(saved.scale, before.scale, 1e-4f);
    EXPECT_NEAR(saved.rotation, before.rotation, 1e-3f);
    EXPECT_LT(glm::distance(UvOf(0), door->pixelUV), 0.01f) << "the car shows it on the door";
    EXPECT_EQ(Canvas().child(0).child_count(), 1) << "with its twin";
}

TEST_F(LiveryEditorTest, TheCameraHoldsStillWhileAVinylIsInHand) {
    Own({"Corso"});
    EnterGarage();
    Tap({"GoCustomization", "GoLiveryEditor", "SelectVinyl:0"});
    // Each grab comes while the camera still settles on the vinyl, from the selection or from the last release.
    for (const std::string_view grip : {"vinyl_controller", "scale", "vinyl_controller"}) {
        SCOPED_TRACE(grip);
        game->Run(0.1);
        const Vec2 from = game->Locate(grip);
        game->Down(from);
        const Vec3 held = Camera::Main()->node().position();
        // The pointer travels {-180, -60} pixels in all. A camera that went along would shift the
        // body under the pointer, and the vinyl would move for two reasons at once.
        for (int move = 1; move <= 30; ++move) {
            game->Move(from + Vec2{-6.0f, -2.0f} * static_cast<float>(move));
            EXPECT_LT(glm::distance(Camera::Main()->node().position(), held), 1e-4f) << move;
        }
        game->Up();
    }
    game->Run(1.5);
    EXPECT_LT(glm::distance(HandlePixel(), Vec2{640, 360}), 30) << "the camera settles once the vinyl is let go";
}

TEST_F(LiveryEditorTest, ItsRaysNameWhatTheyMeetAndADragSaysSoOnlyInTheDetailedLog) {
    EnterWithVinyls(1);
    std::set<std::string> body_parts;
    for (const Handle<MeshRenderer>& mesh : car().livery.body_meshes) {
        // The mesh on the LOD node does not count as a part, so a ray that names it would fail the
        // checks below.
        if (&mesh->node() != car().rig.LOD) body_parts.insert(mesh->node().name());
    }
    Log::SetThreshold(Log::Level::kInfo);
    LogCapture log;
    const auto named = [&] {
        return std::ranges::count_if(log.lines, [&](auto& line) { return body_parts.contains(line); });
    };
    const auto last_hit_names_a_part = [&] {
        // The search runs backwards, so the element after the hit is the line logged just before
        // it: the part's name comes first, then LIVERY HIT!. Both ends are checked, as there may
        // be no hit or nothing logged before it.
        const auto hit = std::ranges::find(log.lines.rbegin(), log.lines.rend(), "LIVERY HIT!");
        return hit != log.lines.rend() && std::next(hit) != log.lines.rend() && body_parts.contains(*std::next(hit));
    };

    // The camera's pivot goes to the vinyl, and to where it is let go.
    Tap({"EditVinyl:0"});
    game->Run(1.5);
    EXPECT_TRUE(last_hit_names_a_part());
    EXPECT_EQ(named(), 1);

    // A drag casts on every step: its lines show only when the log is asked for its details.
    game->Down("vinyl_controller");
    game->Run(0.3);
    EXPECT_EQ(named(), 1);
    Log::SetThreshold(Log::Level::kDebug);
    game->Run(0.3);
    Log::SetThreshold(Log::Level::kInfo);
    // One line is from the camera's ray; at least 12 more must come from 0.3 s of dragging with
    // the detailed log on.
    EXPECT_GE(named(), 1 + 12);

    // Emptied so that the hit found below can come only from letting go, not from the drag before
    // it.
    log.lines.clear();
    game->Up();
    game->Run(0.1);
    EXPECT_TRUE(last_hit_names_a_part());
}

class VinylDragTest : public LiveryEditorTest, public testing::WithParamInterface<int> {};

TEST_P(VinylDragTest, StaysUnderItsHandleOnRoofHoodAndDoors) {
    // Odd models run as Android and even ones as Linux, so both are covered without running each
    // model twice.
    options.os = GetParam() % 2 ? Os::kAndroid : Os::kLinux;
    Restart();
    Own({content::Catalogue()[GetParam()].name});
    EnterGarage();
    Tap({"GoCustomization", "GoLiveryEditor", "SelectVinyl:0"});

    // Each panel is where a ray from outside, in the car's axes, meets the paint.
    struct Panel {
        std::string_view name;
        Vec3 from, direction;
    };
    for (const Panel& panel :
         {Panel{"roof", {0.1f, 3, -0.2f}, -kUp}, Panel{"hood", {0.3f, 3, 1.45f}, -kUp},
          Panel{"right door", {3, -0.08f, 0.2f}, -kRight}, Panel{"left door", {-3, -0.08f, 0.2f}, kRight}}) {
        SCOPED_TRACE(panel.name);
        if (car().listing.Car_Model == "Zephyr" && panel.name == "roof") continue; // a roadster
        const Node& body = car().node();
        const std::optional<BodyPoint> target =
            CastOntoBody(body.ToWorldPoint(panel.from), body.rotation() * panel.direction);
        ASSERT_TRUE(target);
        // Roof and hood are viewed from above at a slant. A door is viewed from where its ray
        // starts: the right door's direction has x = -1, so the camera stands at x = +1.
        const Vec3 view = panel.direction.y < 0 ? Vec3{1, 1.15f, 0.3f} : Vec3{-panel.direction.x, 0.3f, 0};
        menu().orbit.SwingTo(body.rotation() * view);
        game->Run(1.5);

        LeadHandleTo(Camera::Main()->ToScreen(target->position));
        EXPECT_LT(glm::distance(PixelOf(0), HandlePixel()), 2);
        // The check before this one compares pixels only; this one makes sure that the vinyl also
        // lies at the ray's own point on the canvas.
        EXPECT_LT(glm::distance(UvOf(0), target->pixelUV), 0.01f);
        game->Up();
        game->Run(1.5);
        // Letting go has moved the camera, so both pixels are new and must still agree.
        EXPECT_LT(glm::distance(PixelOf(0), HandlePixel()), 2);
        EXPECT_LT(glm::distance(HandlePixel(), Vec2{640, 360}), 30) << "the camera follows";
    }
}

// Range leaves out its end, so the parameters run from 0 to kBodyCount - 1, each an index into the
// catalogue.
INSTANTIATE_TEST_SUITE_P(EveryModel, VinylDragTest, testing::Range(0, content::kBodyCount));

} // namespace
} // namespace sidestreet
