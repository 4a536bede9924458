/*
 * Measures how fast the game simulates a minute of city driving, with and without a race, and how
 * much memory repeated scene changes leave behind. Each benchmark makes its own Session and enters
 * the city by way of the menu before its timing starts. The two drives then share DriveTheCourse,
 * so their rows can be compared.
 */
#include <benchmark/benchmark.h>

#include "apps/driver/pilot.h"
#include "content/city/layout.h"
#include "engine/core/clock.h"
#include "game/car/car.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/map_event.h"
#include "game/drive/race/race.h"
#include "game/services/save_bridge.h"
#include "game/traffic/traffic_car.h"
#include "session.h"

// The city with nothing drawn, on one core.
namespace sidestreet {
namespace {

// Indexes both the layout's courses and the Races of the invitations, so the two lists must keep
// the same order.
constexpr int kSixCarSprint = 4; // its place among the courses

void Travel(Session& session, std::string_view scene) {
    World::LoadScene(scene);
    session.Await(scene);
    session.Settle();
}

Gameplay_UI& EnterCity(Session& session) {
    // Written before the session's first frame, while the save can still be changed.
    SaveBridge::SetIntOP("RemovedAds", 1);
    session.Await(scenes::kMenu);
    Travel(session, scenes::kOpenCity);
    return *World::Find<Gameplay_UI>();
}

/// A minute of driving by keys. The time includes the pilot's own thinking.
void DriveTheCourse(benchmark::State& state, Session& session) {
    constexpr int kSeconds = 60;
    const std::vector<Vec3>& line = content::GetCityLayout().courses[kSixCarSprint].centre_line;
    Pilot pilot(session.game);
    double traffic = 0;
    for (auto _ : state) {
        for (int second = 0; second < kSeconds; ++second) {
            // Sixty frames stand for one second, so a pass of the outer loop runs 3600 frames and
            // counts the traffic 60 times.
            for (int frame = 0; frame < 60; ++frame) pilot.Follow(line, false);
            traffic += World::FindAll<CarTraficSystem::TrafficCar>().size();
        }
    }
    // Sixty simulated seconds over the measured time: 1.5 s of work shows as 40. This and the mean
    // below reckon with a single pass of the timed loop, so both rely on Iterations(1).
    state.counters["times_real_time"] = benchmark::Counter(kSeconds, benchmark::Counter::kIsRate);
    state.counters["cars"] = World::FindAll<Car>().size();
    state.counters["mean_traffic"] = traffic / kSeconds;
}

void SimulateRace(benchmark::State& state) {
    Session session;
    Gameplay_UI& drive = EnterCity(session);
    drive.ShowRaceConfirmation(*drive.invitations.Races[kSixCarSprint], *drive.invitations.mapEventsInstances[0]);
    drive.race.StartRace();
    // The wait for the start comes before the timed loop, so it is not measured.
    session.game.RunUntil([&] { return drive.current_race->race_started; }, 30);
    DriveTheCourse(state, session);
}
BENCHMARK(SimulateRace)->Unit(benchmark::kMillisecond)->Iterations(1);

void SimulateTraffic(benchmark::State& state) {
    Session session;
    const Pose& start = content::GetCityLayout().courses[kSixCarSprint].grid[0];
    EnterCity(session).race.MovePlayerCar(start.position + kUp, start.rotation);
    DriveTheCourse(state, session);
}
BENCHMARK(SimulateTraffic)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Growth is counted from the end of the third trip, by when everything that is made once has been.
void FiftyTripsToTheCity(benchmark::State& state) {
    Session session;
    EnterCity(session);
    const auto take_trips = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            for (const std::string_view scene : {scenes::kMenu, scenes::kOpenCity}) {
                Travel(session, scene);
                session.game.Render(0.05);
            }
        }
        return ResidentMegabytes();
    };
    const double before = take_trips(3);
    for (auto _ : state) state.counters["rss_mb"] = take_trips(50);
    // 400 MB before and 410 MB after give 2.5.
    state.counters["growth_percent"] = (state.counters["rss_mb"] / before - 1) * 100;
}
BENCHMARK(FiftyTripsToTheCity)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace sidestreet
