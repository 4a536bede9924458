/*
 * Times the garage: the change to the next car, and the drawing of the main screen and the livery
 * editor. Each benchmark makes its own `Garage`, whose constructor waits for the menu scene and
 * draws it for a while, so loading stays out of the timed loops.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/garage/menu.h"
#include "session.h"

namespace sidestreet {
namespace {

struct Garage : Session {
    Garage() {
        Await(scenes::kMenu);
        Settle();
        game.Render(0.5);
    }
};

/// From the click to the first finished picture of the next car, each model for the first time.
void GarageNextCar(benchmark::State& state) {
    Garage garage;
    garage.game.Tap("View_Cars");
    garage.game.Render(0.5);
    CarMarket& market = World::Find<Menu>()->market;
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // The first covers `NextCar` alone, the second also the picture drawn after it. Both start at
    // zero and only grow.
    Milliseconds worst_spawn{}, worst{};
    for (auto _ : state) {
        const auto click = std::chrono::steady_clock::now();
        market.NextCar();
        worst_spawn = std::max<Milliseconds>(worst_spawn, std::chrono::steady_clock::now() - click);
        garage.game.Render(1 / 60.0);
        worst = std::max<Milliseconds>(worst, std::chrono::steady_clock::now() - click);
    }
    state.counters["worst_spawn_ms"] = worst_spawn.count();
    state.counters["worst_ms"] = worst.count();
}
BENCHMARK(GarageNextCar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

// Taps the controls in the order given and draws for 0.4 s after each, so that a screen can open
// before the next tap. One iteration is the whole `Render(2)`; the times of single frames come
// from `ReportFrames`.
void Frames(benchmark::State& state, std::initializer_list<std::string_view> way_there) {
    Garage garage;
    for (const std::string_view control : way_there) {
        garage.game.Tap(control);
        garage.game.Render(0.4);
    }
    for (auto _ : state) ReportFrames(state, garage.game.Render(2));
}

void GarageMainScreen(benchmark::State& state) {
    Frames(state, {});
}
BENCHMARK(GarageMainScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

void GarageLiveryEditor(benchmark::State& state) {
    Frames(state, {"GoCustomization", "GoLiveryEditor", "SelectVinyl:0"});
}
BENCHMARK(GarageLiveryEditor)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace sidestreet
