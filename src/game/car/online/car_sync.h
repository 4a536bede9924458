#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/car/fwd.h"
#include "game/car/looks/car_data.h"
#include "platform/rooms/room_types.h"

namespace sidestreet {

namespace platform {
class NetworkView;
struct Receivers;
} // namespace platform

/// What crosses the network for a car in a room, and how a copy follows its owner. Health, gears, races and scores
/// stay with each game.
class CarSync {
public:
    explicit CarSync(Car& car) : car_(car) {}

    /// Hooks into the car's network view, in a room.
    void Create();
    bool OwnedHere() const;

    // The owner
    void SendCarData(const platform::Receivers& receivers) const;
    void SendKill() const;
    void OnPlayerEnteredRoom(platform::PlayerId newPlayer) const;
    void OnPlayerLeftRoom(platform::PlayerId) const {} // the room service removes that player's car
    void WriteState(std::vector<float>& values) const;

    // A copy. Whatever arrives is checked first, and changes nothing if it fails.
    void ReadState(std::span<const float> values, float lag);
    void Send_Car_Data_RPC(std::string_view bytes) { RecieveCarData(bytes); }
    void Send_Player_Name_RPC(std::string_view name);
    void Kill_RPC();
    void RecieveCarData(std::string_view json);
    void car_data_apply(const CarRecords::car_data& data);
    /// Ends the copy's step.
    void Online();

    Handle<Node> player_local; // the local player's car
    Vec3 networkPosition;
    Quat networkRotation;
    float front_rpm = 0;
    float rear_rpm = 0;
    float target_engine_pitch = 0;

private:
    /// The record without the parts and vinyls that this car has not got; none when the record as a whole is unfit.
    std::optional<CarRecords::car_data> Fitted(CarRecords::car_data data) const;
    void FollowPose();
    void FollowEngine();
    void ShowByDistance();

    Car& car_;
    Handle<platform::NetworkView> view_;
};

} // namespace sidestreet
