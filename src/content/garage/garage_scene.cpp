#include "content/garage/garage_scene.h"

#include "content/art/quality_profiles.h"
#include "content/cars/bodies.h"
#include "content/cars/car_template.h"
#include "content/garage/economy/economy_screens.h"
#include "content/garage/screens/screens.h"
#include "content/garage/workshop.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/scene/world.h"
#include "game/car/mod_manager.h"
#include "game/common/vinyls.h"
#include "game/common/wheel_info.h"
#include "game/garage/levels/menu_level_controller.h"
#include "game/services/level_manager.h"
#include "game/services/quality_settings.h"
#include "game/services/steam_helper.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

/// The livery editor's ray passes through its handle at this angle only: the canvas is 2000 x tan(half of it) high.
constexpr float kFieldOfView = 39.6f;
constexpr Vec3 kPivot{-0.25f, 0.36f, 0};
constexpr Vec3 kFirstView{9, 180, 0}; // toward the sign on the wall
constexpr float kCarHeading = -46;

void AddCamera() {
    Node& rig = World::Create("camera_rig", {kPivot, Euler(kFirstView)});
    Camera& camera = rig.AddChild("Main Camera", OrbitCamera::kRest).Add<Camera>();
    camera.field_of_view = kFieldOfView;
    camera.far_plane = 60;
}

void AddSystems(Node& systems) {
    systems.Add<SteamHelper>();
    systems.Add<LevelManager>();
    auto& quality = systems.Add<Quatilty_Settings>();
    quality.profiles = QualityProfiles();
    systems.Add<PostVolume>();
    AddCarList(systems);
}

/// Later ones lie over earlier ones.
void AddScreens(Node& canvas, Menu& menu, Levels::MenuLevelController& ladder) {
    AddShade(canvas);
    AddMainScreen(canvas, menu);
    AddCarScreen(canvas, menu);
    AddSettingsScreen(canvas, menu);
    AddTuningHub(canvas, menu);
    AddBodyList(canvas, menu);
    AddPartCarousel(canvas, menu);
    AddFitmentScreen(canvas, menu);
    AddPerformanceScreen(canvas, menu);
    AddPaintScreen(canvas, menu);
    AddLiveryScreen(canvas, menu);
    AddLobbyScreen(canvas, menu);
    AddPlayMenu(canvas, menu, ladder);
    AddLadderScreen(canvas, ladder);
    Node& wallet = AddWallet(canvas, menu);
    AddHintBanner(canvas, menu);
    BuildEconomy(menu, {.wallet = wallet, .entries = menu.Main->At("entries"), .popups = AddRect(canvas, "popups")});

    const LoadingOverlay loading = AddLoadingOverlay(canvas);
    loading.root.Add<ui::Group>();
    menu.global_loading = loading.root;
    menu.global_loading_icon = loading.spinner;
}

} // namespace

void BuildGarageScene() {
    AddCamera();
    BuildWorkshop(World::Create("Workshop"));
    Node& systems = World::Create("Systems");
    AddSystems(systems);

    // Components start in the order they are added: the player's level, the ladder, the menu, then the popups.
    auto& ladder = systems.Add<Levels::MenuLevelController>();
    Node& canvas = CreateCanvas("Menu");
    auto& menu = canvas.Add<Menu>();
    ladder.menu = menu;
    menu.ladder = ladder;
    // The lens is a long one, so the camera stands further back to fit the longest car in.
    menu.orbit.boom_stretch = {{4 / 3.0f, 1.78f}, {16 / 9.0f, 1.52f}};
    menu.showroom.spawn = World::Create("spawn", {{0, kOriginHeight, 0}, Euler(0, kCarHeading, 0)});
    menu.showroom.car_mods = systems.Add<Mod_Manager>().car_list;
    menu.parts.wheel_asset = AddWheelAsset(systems);
    menu.vinyl_browser.vinyl_manager = AddVinyls(systems);

    AddScreens(canvas, menu, ladder);
}

} // namespace sidestreet::content
