#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/car/camera_target.h"
#include "game/car/car_list.h"
#include "game/car/car_rig.h"
#include "game/car/chassis/chassis.h"
#include "game/car/chassis/tyres.h"
#include "game/car/combat/car_combat.h"
#include "game/car/drivers/bot_driver.h"
#include "game/car/drivers/player_driver.h"
#include "game/car/drivetrain/car_engine.h"
#include "game/car/drivetrain/exhaust.h"
#include "game/car/drivetrain/gearbox.h"
#include "game/car/drivetrain/nitro.h"
#include "game/car/drivetrain/turbocharger.h"
#include "game/car/looks/livery.h"
#include "game/car/looks/saved_looks.h"
#include "game/car/online/car_sync.h"
#include "game/common/car_keys.h"

namespace sidestreet {

/// The player's car, the garage's display car, a bot, or a copy of another player's car.
///
/// Name it and set its flags right after creating it: on its first frame it sets itself up from the saved keys that
/// start with its name.
class Car final : public Component, public CarRecords {
public:
    static constexpr float kSpeedPerMetreASecond = 2.4f;

    /// What the driver asks for. It acts in the next step.
    struct Inputs {
        float ThrottleValue = 0; // 0 to 1, like the two brakes
        float BrakeValue = 0;
        float EBrakeValue = 0;
        float SteerValue = 0; // -1 is full left
    };

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnContact(const Contact& contact) override;
    void OnDestroy() override;

    /// Runs the first frame's set-up now, for a caller that cannot wait for it. It is not run again.
    void EnsureSetUp();
    void SetUpCar();
    void SetUpMod();
    bool is_set_up() const { return set_up_; }
    CarKeys keys() const { return CarKeys(node().name()); }

    // These read the saved keys again.
    void SetPower();
    void SetSpecs();
    void SetSavedColors() { looks.SetSavedColors(); }
    void SetSavedNeonColor() { looks.SetSavedNeonColor(); }
    void SetAllParts() { looks.SetAllParts(); }
    void SetMyWheels() { looks.SetMyWheels(); }
    void LoadWheelsAdjust() { looks.LoadWheelsAdjust(); }

    // These show something without saving it.
    void SetPart(std::string_view name, int index) { looks.SetPart(name, index); }
    void SetFrontWheels(int index) { looks.SetAxleRims(true, index); }
    void SetRearWheels(int index) { looks.SetAxleRims(false, index); }
    void SetFrontWheelsColor(float r, float g, float b) { looks.SetAxleColor(true, {r, g, b}); }
    void SetRearWheelsColor(float r, float g, float b) { looks.SetAxleColor(false, {r, g, b}); }
    void SetBodyColor(Color color, Color chameleon) { livery.SetBodyColor(color, chameleon); }
    void SetBodyNeon(Color color) { livery.SetBodyNeon(color); }

    // For the livery editor.
    bool AddVinyl(int index, int category, Vec2 uv, float rotation, float scale, Color color, int mirrored,
                  bool edit_mode) {
        return livery.AddVinyl(index, category, uv, rotation, scale, color, mirrored, edit_mode);
    }
    void CreateMeshColliders() { livery.CreateMeshColliders(); }
    void RemoveMeshColliders() { livery.RemoveMeshColliders(); }
    Routine disable_livery_cam() { return livery.disable_livery_cam(); }

    // For the driving scene.
    Routine ShiftUp() { return Gearbox::ShiftUp(this); }
    Routine ShiftDown() { return Gearbox::ShiftDown(this); }
    void ChangeControlsMode() { player.ChangeControlsMode(); }
    void UpdateNOS() { nitro.Step(*this, nitro.NOS_Input, Nitro::kTouchRefill); }
    void Kill();

    /// Whether the player's car is in a scoring drift. A step that leaves that unchanged may raise nothing.
    Event<bool> drifting_reported;

    // What kind of car this is.
    bool AI = false;
    bool isOnline = false;
    bool isMine = true;
    bool MOD_CAR = false;
    int mod_index = 0;
    std::string player_name; // of a copy's owner

    bool Driveble = true;
    bool WaitMode = false; // held in neutral on the handbrake
    bool RaceMode = false; // calmer steering and camera

    // Its place in a race.
    bool circuit_race = false;
    int lap = 0;
    int checkpoint = 0; // the next one

    // Measured at the start of each step.
    float Speed = 0;       // m/s x 2.4
    Vec3 localVel;         // m/s, in the car's axes
    float drift_angle = 0; // -90 to 90, positive when sliding to the right
    /// Sideways speed over forward speed, finite at a standstill.
    float Slide() const { return localVel.x / (std::abs(localVel.z) + 1); }

    CarListing listing;
    CarRig rig;
    Inputs inputs;
    CarEngine engine;
    Gearbox gearbox;
    Turbocharger turbo;
    Nitro nitro;
    Exhaust exhaust;
    Chassis chassis;
    BrakeLights brake_lights;
    Tyres tyres;
    PlayerDriver player;
    BotDriver bot;
    CameraTarget camera_target;
    Livery livery{*this};
    SavedLooks looks{*this};
    CarCombat combat;
    CarSync sync{*this};

    Template smoke; // each wheel gets one

private:
    void AddSmoke();
    void DropPlayerEffects();
    void BecomeRemoteCopy();
    void ApplySavedSetUp();

    void MeasureMotion();
    void Simulate();
    void RunDrivetrain();
    void RunChassis();
    void RunDriver();
    void RunTyres();

    bool set_up_ = false;
};

} // namespace sidestreet
