/*
 * Puts the driving scene together: one builder creates the city, skid marks, navigation area,
 * cameras, level run, HUD, traffic and races, then ties them to each other through their fields.
 * `Gameplay_UI` is the hub that the later assignments fill in. The order matters: the intro
 * flights need the chase camera, and the HUD is built from the camera, the intro and the level
 * run, so all three must exist first.
 */
#include "content/drive/open_city.h"

#include "content/cars/car_template.h"
#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/drive/intro_flights.h"
#include "content/drive/races.h"
#include "content/drive/start_points.h"
#include "content/drive/traffic.h"
#include "content/hud/hud.h"
#include "content/levels.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/skid_marks.h"
#include "game/car/cam.h"
#include "game/car/mod_manager.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/levels/game_level_contorller.h"
#include "game/drive/race/map_event.h"
#include "game/services/level_manager.h"

namespace sidestreet::content {
namespace {

constexpr Color kBossColor = Color::Hex(0xFF1E3C);

Camera& AddChaseCamera() {
    Node& node = World::Create("Main Camera");
    Camera& camera = node.Add<Camera>();
    // Low and close, so that the car is large in the picture and the street ahead is seen over its roof.
    CAM& chase = node.Add<CAM>();
    chase.distance = 5.7f;
    chase.height = 0.85f;
    return camera;
}

// The start points hang under the level's own node and are then listed in `spawns` in the order of
// `city.level_spawns`, so an index into one serves for the other.
Levels::GameLevelContorller& AddLevelRun(const CityLayout& city, SinematicCameraController& intro) {
    auto& run = World::Create("Level").Add<Levels::GameLevelContorller>();
    run.levelsSo = LevelLadder();
    run.sinematicCameraController = intro;
    for (Node* spawn : AddStartPoints(run.node(), "spawns", city.level_spawns).Children())
        run.spawns.emplace_back(spawn);
    return run;
}

void BuildOpenCity() {
    const CityLayout& city = GetCityLayout();
    BuildCity(World::Create("City"));
    World::Create("Skidmarks").Add<SkidMarks>();
    World::Create("Navigation").Add<NavArea>([] { return GetCityLayout().drivable; });

    Node& rules = World::Create("Rules");
    AddCarList(rules);
    rules.Add<LevelManager>();
    Camera& camera = AddChaseCamera();
    SinematicCameraController& intro = AddIntroFlights(camera.node());
    Levels::GameLevelContorller& level_run = AddLevelRun(city, intro);

    Gameplay_UI& game = BuildHud(camera.node(), intro, level_run);
    // `BuildHud` takes the level run as an argument, so the link back from the run to the HUD can
    // only be set once it has returned.
    level_run.gameplayUi = game;
    game.gameLevelContorller = level_run;
    game.sinematicCameraController = intro;
    game.trafficController = AddTraffic(city, camera);
    game.bossSystem = rules.Add<BossSystem>();
    game.bossSystem->gameplayUi = game;

    game.spawner.spawns = AddStartPoints(rules, "spawns", city.spawns);
    game.spawner.city_bounds = city.bounds;
    game.spawner.mod_manager = rules.Add<Mod_Manager>();

    Invitations& invitations = game.invitations;
    invitations.bossEventColor = kBossColor;
    invitations.events_poses = rules.AddChild("events_poses");
    for (const Pose& pose : city.invitations) invitations.events_poses->AddChild("pose", pose.position, pose.rotation);
    // `AddRace` leaves the root of each course inactive, so adding them all here starts none of
    // them.
    for (const Course& course : city.courses) invitations.Races.emplace_back(AddRace(course));
}

} // namespace

// Nothing is built by this call: it hands over two functions, and the nodes appear when `build` is
// run.
SceneSource OpenCityScene() {
    return {.build = BuildOpenCity, .prepare = PrepareCity};
}

} // namespace sidestreet::content
