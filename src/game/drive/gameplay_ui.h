#pragma once

#include <string>
#include <vector>

#include "game/drive/car_spawner.h"
#include "game/drive/drift_scoring.h"
#include "game/drive/drive_controls.h"
#include "game/drive/fwd.h"
#include "game/drive/hud/dashboard.h"
#include "game/drive/hud/map_markers.h"
#include "game/drive/hud/name_tags.h"
#include "game/drive/pause_screen.h"
#include "game/drive/race/invitations.h"
#include "game/drive/race/race_director.h"
#include "game/drive/race/race_results.h"
#include "game/drive/scene_flow.h"

namespace sidestreet {

/// The controller of the driving scene, on its HUD canvas. Each topic is a member, whose operations the on-screen
/// controls call; this class runs them in order and holds what they share.
class Gameplay_UI : public Component {
public:
    void OnCreate() override { spawner.Load_Cars(); }
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override { dashboard.MeasureFrame(); }
    void OnApplicationPause() override { spawner.SaveCarPosition(); }

    void TryStartTutorioal();
    bool LevelIsOnNow() const;
    /// Pays into the saved bank, which the garage reads when it next opens.
    static void AddToBank(int coins);

    // What the scene's other components ask of the controller.
    void SetDriftMode() { controls.SetDriftMode(); }
    void BackToMenu() { flow.BackToMenu(); }
    void ReloadScene() { flow.ReloadScene(); }
    void DisableEvents() { invitations.DisableEvents(); }
    void ShowRaceConfirmation(Race& offered, MapEvent& evnt) { invitations.ShowRaceConfirmation(offered, evnt); }
    void CloseRaceConfirmation() { invitations.CloseRaceConfirmation(); }
    void DeactivateMapCheckpoint(int index) { map.DeactivateMapCheckpoint(index); }
    void Finish(int place, float time) { results.Finish(place, time); }
    void ShowEnginePopup() { results.ShowEnginePopup(); }
    void BossPassed();

    CarSpawner spawner{*this};
    DriveControls controls{*this};
    PauseScreen pause;
    SceneFlow flow{*this};
    Invitations invitations{*this};
    RaceDirector race{*this};
    RaceResults results{*this};
    Dashboard dashboard{*this};
    MapMarkers map{*this};
    NameTags name_tags;
    DriftScoring drift{*this};

    // Set by the scene. The chat and the rate-us window may be left empty.
    Handle<BigMapController> bigMapController;
    Handle<BossSystem> bossSystem;
    Handle<ChatManager> chatManager;
    Handle<Levels::GameLevelContorller> gameLevelContorller;
    Handle<RateUsWindow> rateUsWindow;
    Handle<SinematicCameraController> sinematicCameraController;
    Handle<CarTraficSystem::TrafficController> trafficController;
    Handle<TutorialManager> tutorialManager;
    Handle<Node> reset_button;
    std::vector<Handle<Node>> hidePCobjects; // shown only where there are ads
    std::vector<Handle<Node>> showPCobjects; // shown only where there are none

    Handle<Car> car; // the player's; may be empty
    Handle<LevelManager> levelManager;
    Handle<MapEvent> current_event;
    Handle<Race> current_race; // offered or running
    bool isOnline = false;
    bool BigMapMode = false;
    int total_reward = 0; // coins earned since the scene was loaded

private:
    void OfferRating();
};

} // namespace sidestreet
