/*
 * Moves the player between free driving and a race. A start first undoes any earlier one, then
 * sets up course, grid and screen, and leaves two routines running: one plays the camera intro,
 * the other calls Race::StartRace when the intro is over. During the race GPS reports the player's
 * checkpoints to the Race. EndRace clears up through the same ClearRace and brings back
 * invitations and traffic. The chosen race and event are held by Gameplay_UI and must be set
 * before a start.
 */
#include "game/drive/race/race_director.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/hud/big_map_controller.h"
#include "game/drive/race/map_event.h"
#include "game/drive/race/race.h"
#include "game/drive/sinematic_camera_controller.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"
#include "game/traffic/traffic_controller.h"

namespace sidestreet {
namespace {

using Services::AdPlacement;
using Services::AdsService;

constexpr float kLineUpSeconds = 1.4f; // the overlay hides the cars settling on the grid
constexpr float kCheckpointReach = 35; // m
constexpr float kFinishReach = 10;     // m

} // namespace

void RaceDirector::StartRaceAd() {
    // StartRace shows its ad before checking for a race, so the check here spares the player an ad
    // with no race behind it.
    if (game_.current_race) StartRace();
}

void RaceDirector::StartRace() {
    AdsService::ShowInterstitial(AdPlacement::StartRaceInterstitial);
    if (!game_.current_race || !game_.car) return;

    // On a restart the old routines, bots and markers must be gone before new ones are made. It
    // leaves current_race set, which the rest of the start needs.
    ClearRace();
    // The offer can be taken with the big map open, and the race is not run behind it.
    if (game_.BigMapMode) game_.bigMapController->ToggleBigMap(false);
    ShowRaceScreen();
    game_.invitations.DisableEvents();

    Race& race = *game_.current_race;
    race.game_manager = game_;
    race.player_car = game_.car;
    race.laps = game_.current_event->laps;
    race.player_place = 0;
    race.race_time = 0;
    // Race::StartRace doesn't clear finished; left over from an earlier run, it would keep OnStep
    // from ranking and timing.
    race.race_started = race.finished = false;
    race.node().SetActive(true);
    race_mode = true;
    race_type = race.race_type;
    // LineUp reads the spawn points from here, so they are set before it runs.
    race_spawns = race.spawn_points;
    race_checkpoints = race.checkpoints;
    LineUp();

    game_.map.PlaceCheckpoints();
    game_.map.HideEventMarkers();
    const float intro_seconds = game_.sinematicCameraController->GetAnimationTime(IntroIndex());
    // Both routines start now, and the delays put them in sequence: with an intro of 6 s, the
    // camera starts at 1.4 s and the countdown at 7.4 s.
    countdown_ = game_.Start(StartRaceWithDelay(intro_seconds + kLineUpSeconds));
    intro_ = game_.Start(StartSinematicIntro(kLineUpSeconds));
    game_.flow.ShowLoadingFor(kLineUpSeconds);
    game_.trafficController->ToggleTraffic(false);
    SaveBridge::SetIntOP("raceAttempts", SaturatingAdd(SaveBridge::GetIntOP("raceAttempts", 0), 1));
}

void RaceDirector::ShowRaceScreen() {
    game_.invitations.race_confirmation->SetActive(false);
    game_.reset_button->SetActive(false);
    race_mode_ui->SetActive(true);
    game_.dashboard.lap_time_text->node().SetActive(true);
    finishEventButton->SetActive(true);
    restartEventButton->SetActive(true);
    race_title->text = "GET READY!";
}

void RaceDirector::LineUp() {
    // The player takes the place behind the last rival. On a grid of 6, rivals stand on 0 to 4 and
    // the player on 5; against the boss, the rival is on 0 and the player on 1.
    const int rivals = game_.bossSystem->CurrentRaceIsBossRace() ? 1 : race_spawns->child_count() - 1;
    bots.resize(race_spawns->child_count() - 1);
    for (int i = 0; i < rivals; ++i) SpawnBot(race_spawns->child(i), game_.current_race->path.get(), i);

    const Node& place = race_spawns->child(rivals);
    MovePlayerCar(place.position(), place.rotation());
    Car& player = *game_.car;
    // Holds the car until Race::Go. Lap and checkpoint may still be those of the last race.
    player.WaitMode = true;
    player.lap = 1;
    player.checkpoint = 0;
}

void RaceDirector::SpawnBot(const Node& spawn, Node* path, int index) {
    Node& node = World::Instantiate(Car_List::TemplateOf(Random::Pick(game_.spawner.cars)), spawn.pose());
    // Checkpoint triggers recognise rivals by this tag.
    node.SetTag(tags::kBot);
    Car& rival = node.Require<Car>();
    rival.AI = true;
    rival.bot.aggressive_factor = Random::Range(0.2f, 0.5f);
    rival.WaitMode = true;
    // Rivals are matched to the player's car: an SHP of 200 and a THP of 50 make 250, which gives
    // a rival about 240 to 287.
    rival.engine.SHP =
        TruncateToInt(Random::Range(0.96f, 1.15f) * SaturatingAdd(game_.car->engine.SHP, game_.car->engine.THP));
    if (path) rival.bot.ai_path = path;
    // The slot must exist already, as at() throws beyond the end; LineUp sizes the list first.
    bots.at(index) = node;
}

void RaceDirector::MovePlayerCar(Vec3 position, Quat rotation) {
    game_.car->node().Teleport({position, rotation});
    // Otherwise the speed from the street would carry the car off its place.
    game_.car->rig.carRigidBody->Stop();
}

int RaceDirector::IntroIndex() const {
    return game_.bossSystem->CurrentRaceIsBossRace() ? SinematicCameraController::kShowdownIntro
                                                     : SinematicCameraController::kRaceIntro;
}

Routine RaceDirector::StartRaceWithDelay(float startDelay) {
    co_await Seconds{startDelay};
    game_.current_race->StartRace();
}

Routine RaceDirector::StartSinematicIntro(float startDelayInS) {
    co_await Seconds{startDelayInS};
    // The position is read after the wait, when the car has settled on the grid. The intro is
    // placed 3.5 to the car's left and 0.3 up, facing the way the car does.
    const Node& car = game_.car->node();
    game_.sinematicCameraController->StartAnimation(IntroIndex(), car.position() - car.right() * 3.5f + car.up() * 0.3f,
                                                    LookRotation(car.forward()));
}

void RaceDirector::TyAgain() {
    if (game_.current_race) StartRace();
}

void RaceDirector::Exit_Race() {
    AdsService::ShowInterstitial(AdPlacement::ExitRaceInterstitial);
    EndRace();
}

void RaceDirector::EndRace() {
    game_.results.DeclineOffer();
    // Must come before CloseRaceConfirmation, which clears current_race: ClearRace needs it to
    // switch the course off.
    ClearRace();
    game_.reset_button->SetActive(true);
    if (Car* car = game_.car.get()) {
        // The finish left it in neutral, which an automatic gearbox leaves only at a standstill.
        if (car->WaitMode && car->gearbox.AutoGearBox) car->gearbox.gear = 1;
        car->WaitMode = false;
        car->inputs.BrakeValue = car->inputs.EBrakeValue = 0;
    }
    if (game_.current_race) {
        // Builds the invitations anew, since the start only hid them. This destroys the node
        // behind current_event, which is therefore cleared next.
        if (game_.current_event) game_.invitations.ResetEvents();
        game_.current_event = nullptr;
        game_.invitations.CloseRaceConfirmation();
    }
    game_.flow.ShowLoadingFor(0.4f);
    game_.trafficController->ToggleTraffic(true);
}

void RaceDirector::ClearRace() {
    // The routines go first, so that neither can start a countdown or an intro for a race being
    // taken down.
    game_.Stop(countdown_);
    game_.Stop(intro_);
    game_.sinematicCameraController->CancelAnimation();
    for (const Handle<Node>& bot : std::exchange(bots, {})) {
        if (bot) bot->Destroy();
    }
    if (Race* race = game_.current_race.get()) {
        race->node().SetActive(false); // which ends its countdown
        // The list still refers to the bots destroyed above.
        race->cars.clear();
    }

    race_mode = false;
    gps_target = nullptr;
    race_mode_ui->SetActive(false);
    game_.dashboard.lap_time_text->node().SetActive(false);
    race_title->text.clear();
    game_.results.Clear();
    game_.map.HideRaceMarkers();
}

void RaceDirector::GPS() {
    if (Checkpoint* checkpoint = gps_target && game_.current_race ? gps_target->Get<Checkpoint>() : nullptr) {
        // The last gate needs a closer pass, on every lap of a circuit: at 20 m an ordinary gate
        // counts, the last one doesn't.
        const bool is_last = gps_target->sibling_index() == race_checkpoints->child_count() - 1;
        const float distance = glm::distance(game_.car->node().position(), gps_target->position());
        if (distance < (is_last ? kFinishReach : kCheckpointReach)) checkpoint->ActivateNextCheckPoint(*game_.car);
    }

    // Read again after the pass above, which may have moved the target to the next gate or, at the
    // finish, cleared it.
    gps_arrow->SetActive(static_cast<bool>(gps_target));
    if (!gps_target) return;
    gps_arrow->LookAt(gps_target->position());
    // Keeps only the turn towards the target; the fixed tilt of 10 degrees stops height
    // differences from tipping the arrow.
    gps_arrow->SetLocalEuler({10, gps_arrow->local_euler().y, 0});
}

} // namespace sidestreet
