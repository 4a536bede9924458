#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/device.h"
#include "support/room_peer.h"

namespace sidestreet {

/// Strangers on threads of their own, from addresses of 127.0.0.0/8, who enter a room and leave again, until told to
/// stop or their number is up.
class Strangers {
public:
    using Visit = std::function<void(platform::ServerLink& link, platform::PlayerId self)>;

    /// `from` gives the address of the visit with that number.
    Strangers(std::uint16_t port, int threads, int visits, std::function<std::string(int)> from, Visit visit = {},
              std::string room = "Kestrel", std::string version = std::string(Device::Version())) {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([=, this](std::stop_token stop) {
                for (int visit_number = next_++; !stop.stop_requested() && visit_number < visits;
                     visit_number = next_++) {
                    (Come(port, from(visit_number), visit, room, version) ? entered : refused)++;
                }
            });
        }
    }

    /// Spends a whole reserve on calls of the largest size to the rest of the room, and returns once the server has
    /// them all.
    static void SpendReserve(platform::ServerLink& link, platform::PlayerId self) {
        using namespace platform::protocol;
        for (int i = 0; i < 24; ++i) {
            link.Send(Call{Audience::kOthers, 0, {0, 99}, "Flood", std::string(kMaxArgument, 'f')});
        }
        link.Send(Call{Audience::kOnePlayer, self, {0, 99}, "Flooded"});
        bool all_in = false;
        Eventually([&] {
            while (const auto message = link.Receive()) all_in = all_in || std::holds_alternative<Called>(*message);
            return all_in || link.Exchange(std::chrono::milliseconds(2)) == platform::ServerLink::Status::kClosed;
        });
    }

    std::atomic<int> entered = 0;
    std::atomic<int> refused = 0;

private:
    /// False when the server would not have it.
    static bool Come(std::uint16_t port, std::string from, const Visit& visit, const std::string& room,
                     const std::string& version) {
        platform::ServerLink link({.port = port},
                                  [from](const auto& server) { return platform::Transport::Dial(server, from); });
        bool in_room = false;
        platform::PlayerId self = platform::kNobody;
        const auto closed = [&] {
            return link.Exchange(std::chrono::milliseconds(2)) == platform::ServerLink::Status::kClosed;
        };
        Eventually(
            [&] {
                if (closed()) return true;
                while (const auto message = link.Receive()) {
                    if (const auto* welcome = std::get_if<platform::protocol::Welcome>(&*message)) {
                        self = welcome->player;
                        link.Send(platform::protocol::Hello{.game_version = version});
                        link.Send(platform::protocol::JoinRoom{room});
                        link.Flush();
                    }
                    in_room = in_room || std::holds_alternative<platform::protocol::RoomJoined>(*message);
                }
                return in_room;
            },
            2);
        if (in_room && visit) visit(link, self);
        return in_room;
    }

    std::atomic<int> next_ = 0;
    std::vector<std::jthread> threads_; // last, so that they stop before the rest goes
};

} // namespace sidestreet
