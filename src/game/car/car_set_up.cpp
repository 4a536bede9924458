/*
 * Builds a car in two stages: OnCreate finds the nodes and prepares the parts, and the set-up, run
 * at OnStart or earlier on request, applies what depends on the car's flags. The set-up then
 * splits by kind: a car owned here gets its colours and tuning, while another player's becomes a
 * passive copy. Flags such as AI and MOD_CAR must therefore be set between the two stages.
 */
#include "game/car/car.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/chassis/wheel_skidmarks.h"
#include "game/car/mod_manager.h"
#include "game/common/tags.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {
namespace {

constexpr Vec3 kCentreOfMass{0, -0.44f, 0.1f};
constexpr Vec3 kBotCentreOfMass{0, -0.45f, 0};

/// Held to what can still be driven, which is far beyond what the garage sells.
int SavedTuning(const std::string& key) {
    constexpr int kMost = 1000;
    // A key with no value counts as 0; a saved 5000 becomes 1000 and -3 becomes 0.
    return std::clamp(SaveBridge::GetIntOP(key, 0), 0, kMost);
}

} // namespace

void Car::OnCreate() {
    // Comes first: the lines below use the rigid body, and AddSmoke walks the corners found here.
    rig.Find(node());
    rig.carRigidBody->SetCenterOfMass(kCentreOfMass);
    chassis.Create(*rig.carRigidBody);
    camera_target.Create(node());
    engine.Create(node());
    exhaust.Create(node());
    turbo.Create(node());
    gearbox.Create(node());
    AddSmoke();
    inputs.EBrakeValue = 0;
    Start(ShiftUp());
    combat.health = 100;
    sync.Create();
}

void Car::OnStart() {
    EnsureSetUp();
}

void Car::OnDestroy() {
    livery.DestroyCanvas();
    bot.DestroyAgent();
}

void Car::EnsureSetUp() {
    if (set_up_) return;
    if (MOD_CAR) {
        SetUpMod();
    } else {
        SetUpCar();
    }
}

void Car::SetUpMod() {
    const Mod_Manager* mod_manager = World::Find<Mod_Manager>();
    // If no mod can be fitted, an empty node stands in as the model, so SetUpCar does not look for
    // one.
    if (!mod_manager || !mod_manager->Fit(*this)) rig.Model = node().AddChild("Model");
    SetUpCar();
}

void Car::SetUpCar() {
    // Set before the work, so an EnsureSetUp call made during the set-up returns at once.
    set_up_ = true;
    if (!rig.Model) rig.Model = node().At("Model");
    rig.LOD = node().At("LOD");
    if (AI) {
        DropPlayerEffects();
        bot.SetUp(*this);
        // Replaces the centre of mass that OnCreate gave to every car.
        rig.carRigidBody->SetCenterOfMass(kBotCentreOfMass);
    }
    livery.Create_Livery();
    livery.SetBodyMeshes();
    if (tyres.drift_mode) tyres.drift_mode_active = true;

    // Decided before the branch below, because ApplySavedSetUp reads isOnline to know whether to
    // send the car's data.
    isOnline = platform::Rooms::IsConnected();
    isMine = sync.OwnedHere();
    if (isMine) {
        ApplySavedSetUp();
    } else {
        BecomeRemoteCopy();
    }
    combat.guns->SetActive(false);
}

void Car::SetPower() {
    engine.SetPower(SavedTuning(keys().PowerIncrease()));
    nitro.SetPower(SavedTuning(keys().NOS_Power()));
}

void Car::SetSpecs() {
    chassis.SetSpecs(*this, SavedTuning(keys().BrakePower()), SavedTuning(keys().WeightReduce()));
    tyres.SetSpecs(SavedTuning(keys().GripIncrease()));
}

void Car::AddSmoke() {
    for (const CarRig::Corner& corner : rig.Corners()) {
        Node& collider = corner.collider.node();
        Node& puffs = World::Instantiate(smoke, {.position = collider.position()}, &collider);
        // Lowers the puffs by 0.1 in the collider's own axes, after they were placed at its
        // centre.
        puffs.SetLocalPosition(puffs.local_position() - kUp * 0.1f);
        puffs.SetName("smoke");
        // Front wheels get their smoke too, but it starts switched off.
        if (corner.front) puffs.SetActive(false);
    }
}

void Car::DropPlayerEffects() {
    camera_target.Cam->SetActive(false);
    for (const CarRig::Corner& corner : rig.Corners())
        corner.collider.node().Require<WheelSkidmarks>().SetEnabled(false);
}

void Car::BecomeRemoteCopy() {
    DropPlayerEffects();
    node().SetTag(tags::kNetPlayer);
    node().At("Collider").SetActive(false);
    // The copy's body no longer answers to forces, which would compete with the motion that comes
    // from its owner.
    rig.carRigidBody->SetKinematic(true);
}

void Car::ApplySavedSetUp() {
    looks.carData.emplace();
    looks.WriteStockValues();
    // Bots stop here with a random opaque colour: they read no saved tuning, parts or vinyls, and
    // are not sent to others.
    if (AI) {
        const auto channel = [] { return Random::Range(0.0f, 1.0f); };
        SetBodyColor({channel(), channel(), channel(), 1}, SavedLooks::kPlainTint);
        return;
    }
    SetSavedColors();
    SetSavedNeonColor();
    SetPower();
    SetSpecs();
    SetAllParts();
    SetMyWheels();
    livery.LoadVinyls();
    // Sent last, once the saved looks and tuning have been applied.
    if (isOnline) sync.SendCarData(platform::Receivers::Others());
}

} // namespace sidestreet
