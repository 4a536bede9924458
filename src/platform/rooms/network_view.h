#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "platform/rooms/room_types.h"

namespace sidestreet::platform {

/// A received pose with its rotation normalised; empty if it is no rotation or lies far outside any scene.
std::optional<Pose> PlausiblePose(Vec3 position, Quat rotation);

/// Who a remote call goes to.
struct Receivers {
    static Receivers Others() { return {}; }
    /// The sender too, in its turn among the others' calls.
    static Receivers Everybody() { return {.sender_too = true}; }
    static Receivers Only(PlayerId player) { return {.player = player}; }

    PlayerId player = kNobody;
    bool sender_too = false;
};

/// An object's link to its counterparts in the other games of a room.
///
/// On an object from `Rooms::Instantiate` only the owner streams and calls, and only the copies listen. A fixture is
/// built by every game's own scene under the same number, and any player may call it. Any other view is this
/// player's own and sends nothing.
class NetworkView final : public Component {
public:
    using CallHandler = std::function<void(std::string_view argument)>;
    /// The same, told which player made the call.
    using CallFromHandler = std::function<void(PlayerId caller, std::string_view argument)>;

    NetworkView() = default;
    explicit NetworkView(std::uint16_t fixture_number) : fixture_number_(fixture_number) {}

    /// False on a copy of another player's object.
    bool IsMine() const { return !copy_; }
    /// The player whose object this is; `kNobody` on a fixture or outside a room.
    PlayerId owner() const { return owner_; }

    /// The owner appends at most twelve values, twenty times a second.
    std::function<void(std::vector<float>& values)> write_state;
    /// A copy gets them, all finite, and the seconds that they spent on the way.
    std::function<void(std::span<const float> values, float lag)> read_state;

    /// The argument is any bytes that a peer cares to send.
    void HandleCall(std::string name, CallHandler handler) {
        HandleCallFrom(std::move(name),
                       [handler = std::move(handler)](PlayerId, std::string_view argument) { handler(argument); });
    }
    void HandleCallFrom(std::string name, CallFromHandler handler) { handlers_[std::move(name)] = std::move(handler); }
    /// Not kept for players who come later. Does nothing outside a room.
    void Call(std::string_view name, Receivers receivers, std::string_view argument = {}) const;

private:
    friend class RoomClient;
    friend class RoomObjects;

    /// Builds a template and tells the view on its root whose it is, before any creation callback.
    static NetworkView& Instantiate(std::string_view template_name, const Pose& pose, PlayerId owner, bool copy);

    std::map<std::string, CallFromHandler, std::less<>> handlers_;
    std::uint16_t fixture_number_ = 0; // 0 for none
    PlayerId owner_ = kNobody;
    bool copy_ = false;
};

} // namespace sidestreet::platform
