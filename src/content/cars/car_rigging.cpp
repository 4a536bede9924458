/*
 * Fits a car's node with what surrounds the driving itself: engine and turbo sounds, exhaust
 * flames, the gun, wreck effects, parts that break off and the canvas for its livery. Sounds and
 * effects become child nodes, and those the car drives are also handed to its turbo, chassis,
 * exhaust and combat members. Bullets, crashes and explosions are not built here and then; the car
 * and its gun receive functions that fill a given node when one is wanted.
 */
#include "content/cars/car_rigging.h"

#include <map>

#include "content/art/effects.h"
#include "content/art/vinyl_sprites.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/car/car.h"
#include "game/car/combat/body_damage.h"
#include "game/car/combat/gun.h"
#include "game/car/combat/impact.h"
#include "game/car/drivetrain/low_rev_layer.h"
#include "game/common/tags.h"

namespace sidestreet::content {
namespace {

constexpr float kIdlePitch = 0.1f;
constexpr float kIdleVolume = 0.15f;

constexpr float kLoosePartMass = 3; // kg
// The speed that a car must lose within one step, in m/s. A kerb or a landing takes 3 at most.
constexpr float kLooseningJolt = 9;
// Above the loosening jolt, so there is a band, from 9 to 11 m/s, in which a part comes loose but
// stays on.
constexpr float kBreakingJolt = 11;

constexpr float kCanvasSide = 1024;           // units
// 256 units. A new vinyl is then 64 units for 0.6 m, so the whole canvas spans about 9.6 m.
constexpr float kVinylSide = kCanvasSide / 4; // units; a new vinyl, at a quarter of this, is 0.6 m across

AudioSource& AddSound(Node& car, std::string name, AudioClipPtr clip) {
    return car.AddChild(std::move(name)).Add<AudioSource>(std::move(clip));
}

// With the default volume of 0 the loop starts silent as soon as its node is enabled.
AudioSource& AddLoop(Node& car, std::string name, AudioClipPtr clip, float volume = 0) {
    AudioSource& source = AddSound(car, std::move(name), std::move(clip));
    source.loop = source.play_on_enable = true;
    source.volume = volume;
    return source;
}

struct EngineClips {
    AudioClipPtr engine, exhaust;
    AudioClipPtr low_engine, low_exhaust;
};

// The loops are made once per body and kept for the rest of the run. The key is the body alone, so
// the first model seen with a body settles the voice for later ones. The returned reference stays
// valid, because a map does not move its entries when others are added.
const EngineClips& ClipsOf(const CarModel& model) {
    static std::map<BodyId, EngineClips> clips;
    if (!clips.contains(model.body)) {
        clips[model.body] = {.engine = MakeEngineLoop(model.voice),
                             .exhaust = MakeExhaustLoop(model.voice),
                             .low_engine = MakeLowRevEngineLoop(model.voice, LowRevLayer::kRevs),
                             .low_exhaust = MakeLowRevExhaustLoop(model.voice, LowRevLayer::kRevs)};
    }
    return clips[model.body];
}

/// Under an engine loop, on its node.
void AddLowRevLayer(AudioSource& main, AudioClipPtr clip) {
    Node& node = main.node().AddChild("LowRevs");
    AudioSource& layer = node.Add<AudioSource>(std::move(clip));
    layer.loop = true;
    node.Add<LowRevLayer>(main, layer);
}

// The sound's range is tied to its near distance: 6 reaches to 120, and an explosion's 20 to 400.
void AddImpactSound(Node& node, std::vector<AudioClipPtr> clips, float min_distance) {
    AudioSource& source = node.Add<AudioSource>();
    source.min_distance = min_distance;
    source.max_distance = min_distance * 20;
    node.Add<Impact>(std::move(clips));
}

void BuildCrash(Node& root) {
    AddCrashSparks(root);
    AddImpactSound(root, sounds::Crashes(), 6);
}

void BuildExplosion(Node& root) {
    AddExplosion(root);
    AddImpactSound(root, {sounds::Explosion()}, 20);
}

void BuildBulletImpact(Node& root) {
    AddBulletImpact(root);
    AddImpactSound(root, sounds::Ricochets(), 6);
}

void BuildBullet(Node& root) {
    // Built with the first bullet and shared by those that follow.
    static const MeshRef tracer = [] {
        MeshBuilder mesh;
        mesh.Cylinder({0, 0, -2.2f}, {}, 0.005f, 0.045f, 5);
        return mesh.Build();
    }();
    root.SetName("Bullet");
    root.SetTag(tags::kBullet);
    root.SetLayer(layers::kBullet);
    root.Add<MeshRenderer>(tracer, Material{.shading = Shading::Additive, .color = {2, 1.4f, 0.5f, 1}});
    RigidBody& body = root.Add<RigidBody>(1);
    body.gravity = false;
    // A bullet crosses far more than its own 5 cm radius in one step, so it has to be tested along
    // its path.
    body.swept = true;
    root.Add<SphereCollider>(0.05f);
    Bullet& bullet = root.Add<Bullet>();
    bullet.damage = 14;
    bullet.impact_fx = BuildBulletImpact;

    // The bullet is gone before its report has died away, so the sound stands on its own.
    Node& report = World::Create("Gunshot", root.pose());
    AddImpactSound(report, {sounds::Gunshot()}, 8);
    report.DestroyAfter(sounds::Gunshot()->Duration());
}

Node& AddImage(Node& canvas, std::string name, Color color) {
    Node& node = canvas.AddChild(std::move(name));
    node.Add<ui::Image>().color = color;
    return node;
}

} // namespace

// `tailpipe` must have its final pose before this call, as the antilag node copies it.
void AddDrivetrainEffects(Car& car, const CarModel& model, Node& tailpipe) {
    Node& root = car.node();
    const EngineClips& clips = ClipsOf(model);
    AudioSource& engine = AddLoop(root, "EngineSound", clips.engine);
    // Engine and exhaust both start at a tenth of their pitch, but the exhaust alone starts
    // audible.
    engine.pitch = kIdlePitch;
    AudioSource& exhaust = AddLoop(root, "ExhaustSound", clips.exhaust, kIdleVolume);
    exhaust.pitch = kIdlePitch;
    exhaust.min_distance = 8;
    AddLowRevLayer(engine, clips.low_engine);
    AddLowRevLayer(exhaust, clips.low_exhaust);

    AddSound(root, "Shift_Up_Sound", sounds::ShiftUp());
    AddSound(root, "Shift_Down_Sound", sounds::ShiftDown());
    AddSound(root, "BOV", sounds::BlowOff());
    AddLoop(root, "TurboWhistle", sounds::TurboWhistle());
    car.turbo.FullBoostSound = AddLoop(root, "FullBoost", sounds::FullBoost());
    car.turbo.FullBoostBOVSound = AddSound(root, "FullBoostBOV", sounds::BoostFlutter());
    car.chassis.RumbleSound = AddSound(root, "Rumble", sounds::Rumble());
    // Looped, but unlike the sounds from AddLoop it is not set here to play on enabling.
    car.chassis.RumbleSound->loop = true;

    car.exhaust.BackfireSound = AddSound(root, "BackfireSound", sounds::Backfire());
    car.exhaust.NitroSound = AddLoop(root, "NitroSound", sounds::NitroRush());
    car.exhaust.Backfire = AddExhaustFlame(tailpipe.AddChild("Backfire"));
    if (model.antilag) {
        // The antilag node hangs on the car's root and takes the tailpipe's pose once, whereas the
        // backfire is a child of the tailpipe itself.
        Node& antilag = root.AddChild("Antilag");
        antilag.SetPose(tailpipe.pose());
        AddAntilagFlame(antilag);
        antilag.Add<AudioSource>(sounds::AntiLag());
    }
}

void AddCombatGear(Car& car, BodyId body) {
    Node& root = car.node();
    const BodyDimensions size = DimensionsOf(body);
    // The z of the collider's front face: a centre at 0.1 and a length of 4.2 give 2.2, which puts
    // the bullets' start at 2.35, clear of the car's own box.
    const float nose = size.collider_center.z + size.collider_size.z / 2;

    Node& guns = root.AddChild("Guns");
    const GunNodes nodes = AddGun(guns, body);
    Gun& gun = nodes.gun->Add<Gun>();
    gun.player = root;
    gun.bullet = BuildBullet;
    // Bullets fly along the aim ray. From a pickup's roof they would pass over everything else on the road.
    gun.bullet_spawn = guns.AddChild("bullet_spawn", {0, 0.1f, nose + 0.15f});
    gun.fire_fx = AddMuzzleFlash(*nodes.muzzle);
    gun.roll_barrel = nodes.barrel;
    gun.fire_dalay = 0.09f;

    Node& fire = root.AddChild("dead_fx", {0, 0.3f, nose / 2});
    // Switched off before the fire is added, so a car begins without it.
    fire.SetActive(false);
    AddWreckFire(fire);

    car.combat.guns = guns;
    car.combat.gun = gun;
    car.combat.dead_fx = fire;
    car.combat.crash_fx = BuildCrash;
    car.combat.boom_fx = BuildExplosion;
}

// `part.node` must not be null. The part becomes a body of its own, held by a hinge about the
// upright axis until the joint gives way.
void MakeBreakable(const LoosePart& part, MeshDamage& damage) {
    Node& node = *part.node;
    node.SetLayer(layers::kDebris);
    RigidBody& body = node.Add<RigidBody>(kLoosePartMass);
    body.linear_damping = 0.4f;
    body.angular_damping = 1;
    body.swept = true;
    node.Add<BoxCollider>(part.size, part.center);
    // Force is mass times the change of speed over one step. With a step of 0.02 s, for example,
    // the hinge loosens at 3 * 9 / 0.02 = 1350 N and breaks at 1650 N. Since the mass is a factor
    // of both, changing it leaves the jolts that are needed as they were.
    node.Add<Hinge>(HingeSettings{.axis = kUp,
                                  .loosen_force = kLoosePartMass * kLooseningJolt / kStep,
                                  .break_force = kLoosePartMass * kBreakingJolt / kStep});
    node.Add<Mesh_Info>().plastic = true;
    node.Add<MeshDamageCollider>().mesh_damage = damage;
}

void BuildLiveryCanvas(Node& root) {
    root.SetName("Livery");
    Node& canvas = root.AddChild("Canvas");
    Node& camera = root.AddChild("Camera");
    // Both nodes are switched off before they get their components, so a new livery starts out
    // idle.
    canvas.SetActive(false);
    camera.SetActive(false);
    camera.Add<LiveryCamera>().canvas = canvas.Add<ui::Canvas>(Vec2{kCanvasSide});

    AddImage(canvas, "color", kWhite);
    // The mark stays inactive, at the size of a vinyl, between the base colour and the node for
    // the vinyls.
    Node& mark = AddImage(canvas, "damage", kWhite);
    mark.SetActive(false);
    mark.Require<ui::Image>().sprite = DamageMarkSprite();
    ui::Rect& rect = mark.Add<ui::Rect>();
    rect.anchor_min = rect.anchor_max = {};
    rect.size_delta = Vec2{kVinylSide};
    canvas.AddChild("vinyls");
}

} // namespace sidestreet::content
