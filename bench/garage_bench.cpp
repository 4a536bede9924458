#include <filesystem>

#include <benchmark/benchmark.h>

#include "apps/driver/driver.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

/// The garage of a player who owns one car, on a save that goes with it.
class Garage {
public:
    Garage() : game({.data_folder = folder_.path, .date = ParseDate("2027-01-31T12:00")}) {
        SaveBridge::SetStringOP("CAR_0", "Brawler");
        SaveBridge::SetIntOP("NewCar", 1);
        game.RunUntil([] { return World::SceneName() == scenes::kMenu; }, 10);
        game.Run(2);
        if (game.Reachable("CloseAd")) game.Tap("CloseAd");
        game.Render(0.5);
    }

private:
    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::string path = std::filesystem::temp_directory_path() / "sidestreet-garage-bench";
    } folder_;

public:
    Driver game;
};

/// From the click to the first finished picture of the next car, each model for the first time.
void GarageNextCar(benchmark::State& state) {
    Garage garage;
    garage.game.Tap("View_Cars");
    garage.game.Render(0.5);
    CarMarket& market = World::Find<Menu>()->market;
    for (auto _ : state) {
        market.NextCar();
        garage.game.Render(1 / 60.0);
    }
}
BENCHMARK(GarageNextCar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

void Frames(benchmark::State& state, std::initializer_list<std::string_view> way_there) {
    Garage garage;
    for (const std::string_view control : way_there) {
        garage.game.Tap(control);
        garage.game.Render(0.4);
    }
    RenderReport report;
    for (auto _ : state) report = garage.game.Render(2);
    state.counters["fps"] = 1000 / report.median_ms;
    state.counters["p99_ms"] = report.p99_ms;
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
