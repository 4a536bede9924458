/*
 * Measures drawing in a room with other players, all in one process: a room server, the game that
 * opens the room, and guests that speak the protocol without drawing anything. The game must be in
 * its room before the guests connect. After that, each drawn stretch begins with a fresh state
 * from every guest.
 */
#include <filesystem>
#include <list>

#include <benchmark/benchmark.h>

#include "apps/driver/driver.h"
#include "content/cars/catalogue.h"
#include "engine/scene/world.h"
#include "game/car/car.h"
#include "game/car/online/car_data_json.h"
#include "game/common/tags.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/room_server.h"
#include "platform/rooms/server_link.h"
#include "session.h"

namespace sidestreet {
namespace {

using namespace platform::protocol;
using namespace std::chrono_literals;

/// Joins the room with a painted car, and stands where it is told.
class Guest {
public:
    Guest(std::uint16_t port, int number, const Pose& pose) : link_({.port = port}), pose_(pose) {
        // If the link closes before the welcome comes, `welcome` stays empty and `value()` below
        // throws, so no guest goes on without a player number.
        std::optional<ToClient> welcome;
        while (!welcome && link_.Exchange(5ms) != platform::ServerLink::Status::kClosed) welcome = link_.Receive();
        // The calls below are addressed to this view, whose 1 is the same number that `Spawn` and
        // `State` carry.
        const ViewId view{std::get<Welcome>(welcome.value()).player, 1};

        const auto& models = content::Catalogue();
        // The remainders vary the paint: guest 7 gets {1, 1, 2} / 3, about {0.33, 0.33, 0.67}.
        const Car::car_data looks{.body_color = Data_Converter::Encode(Vec3{number % 2, number % 3, number % 5} / 3.0f),
                                  .neon_color = {0, 0.4f, 1},
                                  .vinyls = {{.v_pos = {0.25f, 0.5f}, .v_scale = 0.5f, .v_mirrored = 1}}};
        link_.Send(Hello{.game_version = std::string(Device::Version())});
        link_.Send(JoinRoom{"bench"});
        link_.Send(Spawn{1, "Cars/" + std::string(models[number % models.size()].name)});
        link_.Send(Call{.view = view, .name = "Send_Car_Data_RPC", .argument = ToJson(looks)});
        link_.Send(Call{.view = view, .name = "Send_Player_Name_RPC", .argument = "guest " + std::to_string(number)});
    }

    void Stream() {
        const auto& [at, turn] = pose_;
        // The pose stays the same for good, but each state carries the current server time.
        link_.Send(
            State{1, link_.ServerTime(), {{at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w, 0, 0, 0, 0.2f}, 11}});
        // Whatever has come in is taken out and dropped, as a guest acts on none of it.
        link_.Exchange();
        while (link_.Receive()) {
        }
    }

private:
    platform::ServerLink link_;
    Pose pose_;
};

// Closes whichever pop-ups can be reached on each check, since they may come up at any moment
// while the control is awaited.
void TapWhenThere(Driver& game, std::string_view control) {
    const auto there = [&] {
        for (const char* in_the_way : {"CloseAd", "Dismiss"}) {
            if (game.Reachable(in_the_way)) game.Tap(in_the_way);
        }
        return game.Reachable(control);
    };
    game.RunUntil(there, 60);
    game.Tap(control);
}

void MeasureFullRoom(benchmark::State& state, const std::string& folder) {
    // Declared first and so destroyed last: the guests go before the game, and both before the
    // server they are connected to.
    const auto server = platform::RoomServer::Start({.port = 0});
    Driver game({.data_folder = folder,
                 .server = "127.0.0.1:" + std::to_string(server->Port()),
                 .date = ParseDate("2027-01-31T12:00")});
    PrepareOnlinePlayer();
    SaveBridge::SetIntOP("QualitySettings", 0);
    for (const char* control : {"GoOnline", "CreateRoom", "ShowHideChat", "ShowHideChat"}) TapWhenThere(game, control);
    game.Run(2);

    const Node& player = *World::FindWithTag(tags::kPlayer);
    // A list builds each guest in place and does not move it when more are added.
    std::list<Guest> guests;
    for (int i = 1; i <= state.range(0); ++i) {
        // Three abreast in rows 7 apart, in the player's own space. Guest 1 stands at {0, 0, 7},
        // guest 2 at {3.2, 0, 7}, guest 3 at {-3.2, 0, 7}, and guest 4 begins the next row at z =
        // 14; the division is in whole numbers.
        const Vec3 slot{(i % 3 - 1) * 3.2f, 0, (i + 2) / 3 * 7};
        guests.emplace_back(server->Port(), i, Pose{player.ToWorldPoint(slot), player.rotation()});
    }
    const auto draw = [&] {
        for (Guest& guest : guests) guest.Stream();
        return game.Render(0.05);
    };
    // Not timed, so that the guests' cars can arrive and be drawn for the first time before the
    // measuring starts.
    for (int i = 0; i < 30; ++i) draw();

    std::vector<double> medians;
    for (auto _ : state) {
        const RenderReport report = draw();
        medians.push_back(report.median_ms);
        state.counters["triangles"] = report.last_frame.triangles;
    }
    std::ranges::sort(medians);
    state.counters["frame_ms"] = medians[medians.size() / 2];
    // Tells a run in which every guest's car was there from one with fewer.
    state.counters["copies"] = static_cast<double>(World::FindAllWithTag(tags::kNetPlayer).size());
    state.counters["MiB"] = ResidentMegabytes();
}

/// Drawing at quality 0, with every other player's car lined up in view.
void RoomFrames(benchmark::State& state) {
    const std::string folder = std::filesystem::temp_directory_path() / "sidestreet-room-bench";
    MeasureFullRoom(state, folder);
    // The game lived inside the call above, so it is gone before its folder is.
    std::filesystem::remove_all(folder);
}
BENCHMARK(RoomFrames)->ArgName("guests")->Arg(0)->Arg(19)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sidestreet
