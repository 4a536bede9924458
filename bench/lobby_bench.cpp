/*
 * Measures a lobby that has to take in a great many rooms, with the server, the crowd that opens
 * them and the game in one process. All rooms must be open before the game starts, so the time
 * measured is that of listing them, not of opening them. The crowd's thread serves its connections
 * throughout, and tells the benchmark's thread of its progress through one atomic count.
 */
#include <enet/enet.h>

#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>

#include "apps/driver/driver.h"
#include "engine/core/device.h"
#include "engine/scene/world.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/room_server.h"
#include "session.h"
#include "support/largest_room.h"

namespace sidestreet {
namespace {

using namespace platform::protocol;
using namespace std::chrono_literals;
using Wall = std::chrono::steady_clock;

/// Players on bare ENet, one socket for them all, who each open a room with the largest listing and then only keep
/// their connection, on a thread of their own.
class Crowd {
public:
    // One ENet host holds all `count` connections, with two channels each; the zeros set no
    // bandwidth limit. An ENet host must not be used from two threads at once, so after the
    // constructor has queued the connections only `thread_` touches it.
    Crowd(std::uint16_t port, size_t count) : host_(enet_host_create(nullptr, count, 2, 0, 0), enet_host_destroy) {
        ENetAddress server{.port = port};
        enet_address_set_host(&server, "127.0.0.1");
        for (size_t i = 0; i < count; ++i) enet_host_connect(host_.get(), &server, 2, i);
        thread_ = std::jthread([this, count](std::stop_token stop) {
            while (!stop.stop_requested()) {
                ENetEvent event;
                // Waits at most 1 ms when nothing comes in, so a stop request is soon noticed.
                while (enet_host_service(host_.get(), &event, 1) > 0) {
                    // Only a receive event carries a packet, which has to be destroyed below.
                    if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                    const auto message = DecodeToClient({event.packet->data, event.packet->dataLength});
                    if (message && std::holds_alternative<Welcome>(*message)) {
                        Send(event.peer, Hello{.game_version = std::string(Device::Version())});
                        Send(event.peer, LargestRoom(event.peer->connectID));
                    } else if (message && std::holds_alternative<RoomJoined>(*message) && ++opened_ == count) {
                        opened_.notify_all();
                    }
                    enet_packet_destroy(event.packet);
                }
            }
        });
    }

    // Looks every 10 ms, because waiting on an atomic takes no time limit. False means that the
    // limit passed first.
    bool AwaitRooms(size_t count, Wall::duration limit) {
        const auto end = Wall::now() + limit;
        while (opened_ < count && Wall::now() < end) std::this_thread::sleep_for(10ms);
        return opened_ == count;
    }

private:
    static void Send(ENetPeer* peer, const ToServer& message) {
        const Bytes bytes = Encode(message);
        // ENet copies the bytes into the packet, so `bytes` may go when this returns.
        enet_peer_send(peer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host_;
    std::atomic<size_t> opened_ = 0;
    // Must stay below the host and the count: members are destroyed in reverse, so the thread is
    // stopped and joined before what it uses goes away.
    std::jthread thread_;
};

/// A lobby that is sent 2,000 rooms, each with the longest name and properties a room may have: how long until it
/// lists them all, and how long its frames take meanwhile.
void LobbyListing(benchmark::State& state) {
    constexpr size_t kRoomCount = 2000;
    const auto server = platform::RoomServer::Start({.port = 0});
    Crowd crowd(server->Port(), kRoomCount);
    if (!crowd.AwaitRooms(kRoomCount, 60s)) return state.SkipWithError("the rooms were not all opened");

    const std::string folder = std::filesystem::temp_directory_path() / "sidestreet-lobby-bench";
    {
        Driver game({.data_folder = folder,
                     .server = "127.0.0.1:" + std::to_string(server->Port()),
                     .date = ParseDate("2027-01-31T12:00")});
        PrepareOnlinePlayer();
        // Taps pop-ups away until the button is free, so that none of this falls into the timed
        // part.
        const auto clear_way = [&] {
            for (const char* in_the_way : {"CloseAd", "Dismiss"}) {
                if (game.Reachable(in_the_way)) game.Tap(in_the_way);
            }
            return game.Reachable("GoOnline");
        };
        game.RunUntil(clear_way, 60);
        // This first second is left out of the comparison figure below.
        game.Render(1);
        state.counters["garage_frame_ms"] = game.Render(1).median_ms; // for comparison: the main screen

        for (auto _ : state) {
            game.Tap("GoOnline");
            // Taken after the tap has returned, so the tap's own work is not part of `arrival_s`.
            const auto tapped = Wall::now();
            std::vector<double> frames;
            const auto listed = [] { return World::Find<Menu>()->lobby.available_rooms.size(); };
            // Ends at the full list or after 60 s; in the second case the `rooms` counter shows
            // how far it got.
            while (listed() < kRoomCount && Wall::now() < tapped + 60s) {
                frames.push_back(game.Render(1 / 60.0).median_ms);
            }
            state.counters["arrival_s"] = std::chrono::duration<double>(Wall::now() - tapped).count();
            state.counters["rooms"] = static_cast<double>(listed());
            std::ranges::sort(frames);
            state.counters["frames"] = static_cast<double>(frames.size());
            // No frame is drawn if the rooms are all listed at once. Otherwise the sorted times
            // have the median in the middle and the longest at the end.
            state.counters["frame_median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
            state.counters["frame_max_ms"] = frames.empty() ? 0 : frames.back();
            const RenderReport after = game.Render(1);
            state.counters["listed_frame_ms"] = after.median_ms;
        }
    }
    // The block above has ended and the game with it, so nothing of it still uses the folder.
    std::filesystem::remove_all(folder);
}
BENCHMARK(LobbyListing)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace sidestreet
