/*
 * Keeps a car alike for the players in a room. Create picks the side: the owner writes pose,
 * steering, wheel speeds and engine pitch into the view and sends looks, name and death as calls,
 * while a copy takes these in. ReadState stores targets for pose and pitch, and Online eases the
 * copy towards them. A looks record passes from CarDataFromJson through Fitted to car_data_apply,
 * so it is checked in full before it changes the car.
 */
#include "game/car/online/car_sync.h"

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/car.h"
#include "game/car/chassis/wheel_visuals.h"
#include "game/car/online/car_data_json.h"
#include "game/car/wheel.h"
#include "game/common/player_name.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/common/vinyls.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/network_view.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {

using platform::Receivers;

namespace {

constexpr char kLooksCall[] = "Send_Car_Data_RPC";
constexpr char kNameCall[] = "Send_Player_Name_RPC";
constexpr char kKillCall[] = "Kill_RPC";

// The order is the layout of the state: WriteState lists its eleven values in it and ReadState
// indexes by it, so a new value needs a place in both, ahead of kStateValues.
enum StateValue { kX, kY, kZ, kTurnX, kTurnY, kTurnZ, kTurnW, kSteer, kFrontRpm, kRearRpm, kPitch, kStateValues };

constexpr float kJumpDistance = 15;   // m; a copy farther than this from its owner's word is put there
constexpr float kDetailDistance = 15; // m from the local car
// s. A copy's speed comes from the gap that it is closing, so from 0.2 on the lead would feed on itself.
constexpr float kLongestLead = 0.15f;

// Far beyond what any car does.
constexpr float kMostSteer = 90;
constexpr float kMostRpm = 100'000;
constexpr float kMostPitch = 4;

/// -1 stands for none.
bool IsChoice(int index, int count) {
    return index >= -1 && index < count;
}

} // namespace

void CarSync::Create() {
    // Outside a room the view stays empty, and OwnedHere then counts the car as local.
    if (!platform::Rooms::InRoom()) return;
    view_ = car_.node().Require<platform::NetworkView>();
    // The targets start at the present pose, so that a copy stays put until the first state
    // arrives.
    networkPosition = car_.node().position();
    networkRotation = car_.node().rotation();

    if (OwnedHere()) {
        view_->write_state = car_.Guard([this](std::vector<float>& values) { WriteState(values); });
        platform::Rooms::Events().player_entered.Add(car_, [this](auto player) { OnPlayerEnteredRoom(player); });
        platform::Rooms::Events().player_left.Add(car_, [this](auto player) { OnPlayerLeftRoom(player); });
        return;
    }
    view_->read_state = car_.Guard([this](std::span<const float> values, float lag) { ReadState(values, lag); });
    view_->HandleCall(kLooksCall, car_.Guard([this](std::string_view bytes) { Send_Car_Data_RPC(bytes); }));
    view_->HandleCall(kNameCall, car_.Guard([this](std::string_view name) { Send_Player_Name_RPC(name); }));
    view_->HandleCall(kKillCall, car_.Guard([this](std::string_view) { Kill_RPC(); }));
}

bool CarSync::OwnedHere() const {
    return !view_ || view_->IsMine();
}

// Does nothing while there is no record, as before the car's set-up.
void CarSync::SendCarData(const Receivers& receivers) const {
    if (!view_ || !car_.looks.carData) return;
    view_->Call(kLooksCall, receivers, ToJson(*car_.looks.carData));
    view_->Call(kNameCall, receivers, SavedPlayerName());
}

void CarSync::SendKill() const {
    if (view_ && OwnedHere()) view_->Call(kKillCall, Receivers::Others());
}

void CarSync::OnPlayerEnteredRoom(platform::PlayerId newPlayer) const {
    if (!car_.combat.dead) SendCarData(Receivers::Only(newPlayer));
}

void CarSync::WriteState(std::vector<float>& values) const {
    const auto [at, turn] = car_.node().pose();
    const CarRig& rig = car_.rig;
    // The left wheel of each axle speaks for both.
    values.assign({at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, rig.FL->steer_angle, rig.FL->rpm(), rig.RL->rpm(),
                   car_.engine.pitch()});
}

// Stores nothing unless the whole set passes, so a bad state leaves the previous targets in force.
// Not a number in the steering, wheel speeds or pitch fails too, as it is not <= a limit.
void CarSync::ReadState(std::span<const float> values, float lag) {
    if (values.size() != kStateValues) return;
    // The quaternion is built with w first, though w travels last.
    const auto pose = platform::PlausiblePose({values[kX], values[kY], values[kZ]},
                                              Quat(values[kTurnW], values[kTurnX], values[kTurnY], values[kTurnZ]));
    const auto within = [&](StateValue value, float limit) { return std::abs(values[value]) <= limit; };
    if (!pose || !within(kSteer, kMostSteer) || !within(kFrontRpm, kMostRpm) || !within(kRearRpm, kMostRpm) ||
        !within(kPitch, kMostPitch)) {
        return;
    }
    // Aims ahead by the distance covered during the lag: at 40 m/s, 0.1 s adds 4 m, while a lag of
    // 0.5 s counts as 0.15 and adds 6 m.
    networkPosition = pose->position + car_.rig.carRigidBody->velocity() * std::min(lag, kLongestLead);
    networkRotation = pose->rotation;
    car_.rig.FL->steer_angle = car_.rig.FR->steer_angle = values[kSteer];
    front_rpm = values[kFrontRpm];
    rear_rpm = values[kRearRpm];
    target_engine_pitch = values[kPitch];
}

void CarSync::Send_Player_Name_RPC(std::string_view name) {
    if (platform::IsName(name)) car_.player_name = name;
}

void CarSync::Kill_RPC() {
    if (car_.combat.dead) return;
    // Like the looks record, this call may come before the copy has been set up.
    car_.EnsureSetUp();
    car_.combat.health = 0;
    car_.Kill();
}

void CarSync::RecieveCarData(std::string_view json) {
    const auto data = CarDataFromJson(json);
    if (const auto fitted = data ? Fitted(*data) : std::nullopt) {
        car_data_apply(*fitted);
    } else {
        Log::Warning("The looks of another player's car are not valid");
    }
}

// One stale part or vinyl costs only itself, so that the rest of the car still looks as its owner made it.
std::optional<Car::car_data> CarSync::Fitted(Car::car_data data) const {
    const std::vector<Handle<Node>>& groups = car_.looks.customize_parts;
    const auto is_part = [&](const Car::part_index& part) {
        // A nameless entry stands for an empty group on the sender's car and is kept.
        return part.part_name.empty() || std::ranges::any_of(groups, [&](const Handle<Node>& group) {
                   return group && group->name() == part.part_name && IsChoice(part.index, group->child_count());
               });
    };
    const auto is_vinyl = [&](const Car::vinyl_data& vinyl) {
        const std::vector<Sprite>* set = car_.livery.vinyl_manager->SetOf(vinyl.v_category);
        return set && vinyl.v_index >= 0 && vinyl.v_index < std::ssize(*set);
    };
    // Too many parts or an unknown rim refuses the whole record; a rim of -1 is let through.
    if (data.body_parts.size() > groups.size() ||
        !IsChoice(data.wheels_data.wheels_index, car_.rig.Corners()[0].wheel.RimCount())) {
        return std::nullopt;
    }
    const auto parts_dropped = std::erase_if(data.body_parts, std::not_fn(is_part));
    const auto vinyls_dropped = std::erase_if(data.vinyls, std::not_fn(is_vinyl));
    if (parts_dropped + vinyls_dropped > 0) {
        Log::Info("Left out {} parts and {} vinyls that another player's car names but has not got", parts_dropped,
                  vinyls_dropped);
    }
    return data;
}

void CarSync::car_data_apply(const Car::car_data& data) {
    car_.SetUpCar(); // for a blank canvas, and because the record may come before the copy's first frame
    // Parts come before wheels: a part that affects the wheels makes them load their saved
    // adjustment, which the sent one below must replace.
    for (const Car::part_index& part : data.body_parts) car_.SetPart(part.part_name, part.index);

    const Car::wheels_settings& wheels = data.wheels_data;
    for (const CarRig::Corner& corner : car_.rig.Corners()) {
        corner.wheel.SetRim(wheels.wheels_index);
        if (corner.front) {
            // LoadAdjust takes radius, camber, height and spacer, which is not the order of the
            // record's fields.
            corner.wheel.LoadAdjust(wheels.front_radius, wheels.front_camber, wheels.front_height, wheels.front_spacer);
        } else {
            corner.wheel.LoadAdjust(wheels.rear_radius, wheels.rear_camber, wheels.rear_height, wheels.rear_spacer);
        }
        corner.wheel.LoadColor(wheels.wheels_color.r, wheels.wheels_color.g, wheels.wheels_color.b);
    }

    car_.SetBodyColor(Data_Converter::Decode(data.body_color), Data_Converter::Decode(data.chameleon_color));
    car_.SetBodyNeon(Data_Converter::Decode(data.neon_color));
    car_.livery.ShowVinyls(data.vinyls);
}

void CarSync::Online() {
    FollowPose();
    FollowEngine();
    ShowByDistance();
}

void CarSync::FollowPose() {
    Node& node = car_.node();
    // After a jump the position already matches, and only the rotation is left to ease in.
    if (glm::distance(node.position(), networkPosition) > kJumpDistance) {
        node.Teleport({networkPosition, node.rotation()});
    }
    // Each call closes a tenth of the gap: from 10 m away it moves 1 m and leaves 9. The pace
    // therefore depends on how often this is called.
    node.SetPose({Lerp(node.position(), networkPosition, 0.1f), Nlerp(node.rotation(), networkRotation, 0.15f)});
}

void CarSync::FollowEngine() {
    AudioSource& sound = *car_.engine.RevEngineSound;
    car_.engine.SetPitch(Lerp(car_.engine.pitch(), target_engine_pitch, 0.15f));
    // At a pitch of 1.2 the volume is 0.6.
    sound.volume = car_.engine.pitch() * 0.5f;
    car_.exhaust.RevExhaustSound->volume = 0;
}

void CarSync::ShowByDistance() {
    // The handle is kept between calls and looked up again once the node is gone or no longer
    // bears the tag.
    if (!player_local || player_local->tag() != tags::kPlayer) player_local = World::FindWithTag(tags::kPlayer);
    if (!player_local) return;

    const bool near = glm::distance(player_local->position(), car_.node().position()) < kDetailDistance;
    car_.rig.Model->SetActive(near);
    car_.rig.LOD->SetActive(!near);
    for (const CarRig::Corner& corner : car_.rig.Corners()) {
        // The wheels turn only while the detailed model is shown; the placement below runs at
        // either distance.
        if (near) TurnWheel(corner, corner.front ? front_rpm : rear_rpm);
        ApplyLocalPositionToVisuals(corner);
    }
}

} // namespace sidestreet
