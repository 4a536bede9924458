/*
 * Turns catalogue entries into node trees for drivable cars, and registers them, the rim set and
 * the mod car as templates that the world instantiates by name. AddRunningGear gives a car what it
 * needs to drive: hull, Car component, tuning, wheels, bot sensors and combat gear. BuildCar adds
 * the drawn body, parts, suspension, brake lights and damage, while BuildModCar adds little more
 * than a shadow and an exhaust. The functions that put lists on scene nodes read the same
 * catalogue and sprites, and AddWheelAsset relies on the template that AddCarTemplates registers.
 */
#include "content/cars/car_template.h"

#include "content/art/effects.h"
#include "content/art/vinyl_sprites.h"
#include "content/cars/car_rigging.h"
#include "content/cars/icons.h"
#include "content/cars/rims.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/car.h"
#include "game/car/chassis/suspension.h"
#include "game/car/chassis/wheel_skidmarks.h"
#include "game/car/combat/body_damage.h"
#include "game/car/mod_manager.h"
#include "game/car/wheel.h"
#include "game/common/part_info.h"
#include "game/common/tags.h"
#include "game/common/vinyls.h"
#include "game/common/wheel_info.h"
#include "platform/rooms/network_view.h"

namespace sidestreet::content {
namespace {

// Every model rolls on the same simulated wheel, 0.27 m after the corner's scale. On a larger one a tuned car meets
// each gear's top speed before its shift point, and sticks in third.
constexpr WheelSettings kWheel{.radius = 0.3f, .suspension_distance = 0.23f};

// Measured from the road, whereas the box in AddHull counts from the car's origin, so
// kOriginHeight comes off it there.
constexpr float kGroundClearance = 0.17f; // m

// Indexed by rim, in the order of AddRimSet's children. Too many prices would not compile; too few
// would leave the last rims at 0.
constexpr std::array<int, kRimCount> kRimPrices{400, 500, 650, 800, 1000, 1200, 1500, 1800, 2200, 2600, 3200, 4000};
constexpr int kPartPriceShare = 25; // a part group's base price is the car's over this

CarListing ListingOf(const CarModel& model) {
    return {.Car_Model = std::string(model.name),
            .price = model.price,
            .isPriceInRealMoney = model.payment == CarModel::Payment::kMoney,
            .priceInRealMoney = std::string(model.money_price),
            .carModelToIAP = std::string(model.name),
            .isPriceInVideoViews = model.payment == CarModel::Payment::kVideos,
            .car_icon = CarIcon(model.body)};
}

// The HP keys run over pitch, so peak_power has to lie between 0 and 1. With a redline_power of
// 0.8 the curve ends at 0.8 * 0.65 = 0.52.
void Tune(Car& car, const CarModel& model) {
    car.engine.SHP = model.power;
    // A drift lives on the middle of the curve. Only a tuned engine revs past 1, where the fall keeps it drivable.
    car.engine.HP = {{0, 0.35f}, {model.peak_power, 1}, {1, model.redline_power}, {1.3f, model.redline_power * 0.65f}};
    car.engine.LaunchControl = model.launch_control;
    car.turbo.Turbo = model.turbo;
    car.gearbox.gears.assign(model.gears.begin(), model.gears.end());
    car.gearbox.ShiftTime = 0.12f; // Long enough to hear the revs fall.
    car.chassis.DriveTrain = model.rear_drive_share;
    car.chassis.SteerLock = model.steer_lock;
    car.tyres.Snow = model.slickness;
    // Only bots keep these; a player's car takes its own tuning. A bot is given the player's power, up to four times
    // its model's, and could not hold a street on stock tyres and brakes.
    car.tyres.front_grip = car.tyres.rear_grip = 1;
    car.chassis.brake_power = 60;
    // The keys go by angle, so `opens` must be below `catches`. As 90 degrees count as 1, an
    // `opens` of 0.2 puts the dip at 18 degrees.
    const SlipProfile& slip = model.slip;
    car.tyres.slip_curve = {{0, slip.straight}, {slip.opens, slip.loose}, {slip.catches, slip.firm}};
}

void AddHull(Node& root, const CarModel& model) {
    RigidBody& body = root.Add<RigidBody>(model.mass);
    body.linear_damping = 0.03f;
    body.swept = true;

    const BodyDimensions size = DimensionsOf(model.body);
    Node& collider = root.AddChild("Collider");
    collider.SetTag(tags::kPlayerCollider);
    // The box reaches below the centre of mass. Any higher, a wall that the car slides into would lever it over.
    Bounds box{size.collider_center - size.collider_size / 2.0f, size.collider_center + size.collider_size / 2.0f};
    // Only the underside moves, and size and centre are then taken from the changed bounds. With
    // an origin 0.5 m up, the bottom would lie at 0.17 - 0.5 = -0.33.
    box.min.y = kGroundClearance - kOriginHeight;
    collider.Add<BoxCollider>(box.size(), box.center()).friction = 0.1f; // It glances off walls.
}

void AddCorner(Node& root, BodyId body, bool front, bool left) {
    const BodyDimensions size = DimensionsOf(body);
    // The corner's scale shrinks the radius but not the travel. The top of travel is thus 0.27 +
    // 0.23 / 2 = 0.385 m above the road, and a wheel halfway down has its hub at 0.27 m, just
    // touching the road.
    const Vec3 top_of_travel{size.track / (left ? -2 : 2),
                             kWheel.radius * kCornerScale + kWheel.suspension_distance / 2 - kOriginHeight,
                             size.wheelbase / (front ? 2 : -2)};
    Node& corner = root.AddChild(std::string{front ? 'F' : 'R', left ? 'L' : 'R'}, top_of_travel);
    corner.SetLocalScale(kCornerScale);

    Wheel& wheel = corner.Add<Wheel>();
    wheel.wheel_position = front ? CarKeys::kFront : CarKeys::kRear;
    wheel.direction = left ? 1 : -1;
    wheel.radius_offset = kCornerScale;
    wheel.wide_body_offset = kWideBodyOffset;
    // How much larger the drawn wheel is than the simulated one, in the corner's scaled units. A
    // wheel of 0.36 m gives 0.36 / 0.9 - 0.3 = 0.1.
    wheel.oversize = size.wheel_radius / kCornerScale - kWheel.radius;

    // Drawn at rest from the start: the wheels of another player's car are never placed.
    const float hub_height = wheel.oversize - kWheel.suspension_distance / 2 / kCornerScale;
    // For that wheel hub_height is 0.1 - 0.115 / 0.9 = -0.028, which is 0.025 m after scaling. The
    // hub is then 0.385 - 0.025 = 0.36 m up, so the drawn wheel stands on the road.
    AddWheelMount(corner.AddChild("Wheel", kUp * hub_height), body, left);

    Node& collider = corner.AddChild("Collider");
    collider.Add<WheelCollider>(kWheel);
    AudioSource& skid = collider.Add<AudioSource>(sounds::Skid());
    skid.loop = skid.play_on_enable = true;
    skid.volume = 0;
    skid.pitch = (front ? 1.13f : 1) * (left ? 0.96f : 1); // In unison the four would sound like one loud whistle.
    collider.Add<WheelSkidmarks>();
}

void AddAxle(Car& car, Node& parent, BodyId body, bool front) {
    const SuspensionNodes nodes = AddSuspension(parent, body, front);
    Suspension& axle = nodes.root->Add<Suspension>();
    axle.car = car;
    axle.Front = front;
    axle.Left_Suspension = nodes.left.hub;
    axle.Right_Suspension = nodes.right.hub;
    axle.Left_Lower_Arm = nodes.left.lower_arm;
    axle.Right_Lower_Arm = nodes.right.lower_arm;
    axle.Left_Upper_Arm = nodes.left.upper_arm;
    axle.Right_Upper_Arm = nodes.right.upper_arm;
    axle.Left_Steering_Rod = nodes.left.steering_rod;
    axle.Right_Steering_Rod = nodes.right.steering_rod;
    axle.Left_Brake_Disc = nodes.left.brake_disc;
    axle.Right_Brake_Disc = nodes.right.brake_disc;
    axle.Lower_Arm_Pivot = nodes.lower_arm_pivot;
    axle.Upper_Arm_Pivot = nodes.upper_arm_pivot;
    axle.Steering_Rod_Pivot = nodes.steering_rod_pivot;
}

void AddDriverAids(Car& car, BodyId body) {
    Node& root = car.node();
    const BodyDimensions size = DimensionsOf(body);
    // The left sensor takes corner.x with its sign turned, which mirrors the right one as long as
    // the box is centred on x = 0. A half width of 0.9 m puts them at 0.72 and -0.72.
    const Vec3 corner = size.collider_center + size.collider_size / 2.0f; // front, right, top

    root.AddChild("CAM_Physics").AddChild("CAM", {0, corner.y + 0.1f, 0}).SetTag(tags::kCam);

    car.bot.ai_driver = root.AddChild("ai_driver");
    car.bot.right_sensor = root.AddChild("right_sensor", {corner.x * 0.8f, 0, corner.z - 0.3f}, Euler(0, 12, 0));
    car.bot.left_sensor = root.AddChild("left_sensor", {corner.x * -0.8f, 0, corner.z - 0.3f}, Euler(0, -12, 0));
    Node& agent = root.AddChild("NavAgent");
    // Switched off before NavAgent is added, so the agent joins an inactive node.
    agent.SetActive(false);
    car.bot.NavAgent = agent.Add<NavAgent>();
}

/// Everything of a car but its bodywork.
Car& AddRunningGear(Node& root, const CarModel& model) {
    root.SetTag(tags::kPlayer);
    root.SetLayer(layers::kCar);
    root.Add<platform::NetworkView>();
    AddHull(root, model); // First: a new car shifts gear at once, and the jolt must find its full inertia.
    Car& car = root.Add<Car>();
    // OfferParts prices the parts from this listing, so it must be filled before that runs.
    car.listing = ListingOf(model);
    Tune(car, model);

    for (const bool front : {true, false}) {
        AddCorner(root, model.body, front, true);
        AddCorner(root, model.body, front, false);
    }
    car.smoke = [](Node& smoke) { AddTyreSmoke(smoke); };
    AddDriverAids(car, model.body);
    AddCombatGear(car, model.body);

    const BodyDimensions size = DimensionsOf(model.body);
    car.looks.Factory_Rim = size.stock_rim;
    car.looks.Factory_Color = Color::FromRgb(size.stock_rim_color);
    car.livery.livery_canvas_prefab = BuildLiveryCanvas;
    car.livery.vinyl_manager = AddVinyls(root);
    return car;
}

// The loop must give each group its Part_Info before the fenders' one is fetched. A car at 10000
// gets a base price of 10000 / 25 = 400 for each group.
void OfferParts(Car& car, const BodyNodes& body) {
    for (Node* group : body.part_groups) {
        car.looks.customize_parts.push_back(group);
        group->Add<Part_Info>().price = car.listing.price / kPartPriceShare;
    }
    // The enum value serves as an index, so part_groups has to keep the order of PartGroup.
    Part_Info& fenders = body.part_groups[static_cast<size_t>(PartGroup::Fenders)]->Require<Part_Info>();
    fenders.wheel_affects = fenders.front_wide_body = fenders.rear_wide_body = true;
    fenders.part_wide.resize(kPartVariantCount);
    fenders.part_wide[kWideFenderVariant] = true;
}

// A car without bodywork, parts, suspension arms or breakable pieces. Hull, tuning, price and
// sounds come from the donor, and in the listing just Car_Model is replaced, by the root's name.
// The donor is found by BodyId, so the catalogue's entry at that index must be the Corso.
void BuildModCar(Node& root) {
    const CarModel& donor = Catalogue()[static_cast<size_t>(BodyId::Corso)];
    Car& car = AddRunningGear(root, donor);
    car.MOD_CAR = true;
    car.listing.Car_Model = root.name();

    const BodyDimensions size = DimensionsOf(donor.body);
    root.AddChild("LOD").SetActive(false);
    AddCarShadow(root.AddChild("shadow"), {size.collider_size.x, size.collider_size.z});
    AddDrivetrainEffects(car, donor, root.AddChild("Exhaust", size.exhaust, Euler(0, 180, 0)));
}

void BuildRimSet(Node& set) {
    AddRimSet(set);
    // Price and rim are paired by index alone, so AddRimSet must have added its children by now,
    // at least kRimCount of them.
    for (int rim = 0; rim < kRimCount; ++rim) set.child(rim).Add<Wheel_Info>(kRimPrices[rim]);
}

} // namespace

// The running gear comes first, because the later steps need its Car and listing. AddBody follows,
// as parts, exhaust, lamps and damage are all wired to the nodes it returns.
void BuildCar(Node& root, const CarModel& model) {
    Car& car = AddRunningGear(root, model);
    const BodyNodes body = AddBody(root, model.body);
    OfferParts(car, body);
    AddDrivetrainEffects(car, model, *body.exhaust);
    AddAxle(car, root, model.body, true);
    AddAxle(car, root, model.body, false);

    car.brake_lights.Brakes = body.brake_glow;
    car.brake_lights.brakes_low = kBrakeLampLow;
    car.brake_lights.brakes_high = kBrakeLampHigh;
    for (const Node* lamps : body.brake_lamps) car.brake_lights.brakes_meshes.push_back(lamps->Require<MeshRenderer>());

    MeshDamage& damage = root.Add<MeshDamage>();
    damage.Model = body.model;
    for (const LoosePart& part : body.loose_parts) MakeBreakable(part, damage);
}

void AddCarTemplates() {
    for (const CarModel& model : Catalogue()) {
        // The lambda refers to the catalogue's own entry, not to a copy or to the loop variable,
        // so the catalogue must stay in place for as long as the templates do.
        World::AddTemplate(Car_List::TemplateOf(model.name), [&model](Node& root) { BuildCar(root, model); });
    }
    World::AddTemplate(std::string(Wheel::rim_asset), BuildRimSet);
    World::AddTemplate(std::string(Mod_Manager::kTemplate), BuildModCar);
}

Car_List& AddCarList(Node& node) {
    std::vector<CarListing> listings;
    for (const CarModel& model : Catalogue()) listings.push_back(ListingOf(model));
    Car_List& list = node.Add<Car_List>();
    list.Load_Cars(std::move(listings));
    return list;
}

WheelAsset& AddWheelAsset(Node& node) {
    Node& set = World::Instantiate(Wheel::rim_asset, {}, &node);
    set.SetActive(false);
    WheelAsset& asset = node.Add<WheelAsset>();
    // The asset refers to nodes inside the hidden set, so the set has to outlive it. The order
    // matches that of the rim prices.
    for (int rim = 0; rim < kRimCount; ++rim) asset.wheels.push_back(set.child(rim));
    return asset;
}

Vinyls& AddVinyls(Node& node) {
    const VinylSets& sets = VinylSprites();
    Vinyls& vinyls = node.Add<Vinyls>();
    vinyls.shapes = sets.shapes;
    vinyls.numbers = sets.numbers;
    vinyls.logos = sets.logos;
    vinyls.patterns = sets.patterns;
    vinyls.other = sets.other;
    vinyls.emojis = sets.emojis;
    return vinyls;
}

} // namespace sidestreet::content
