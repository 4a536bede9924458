#include <benchmark/benchmark.h>

#include "content/cars/bodies.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"
#include "game/services/save_bridge.h"
#include "session.h"

namespace sidestreet {
namespace {

constexpr double kOneFrame = 1 / 60.0;
// At the head of the street that runs through the middle of the towers.
constexpr Vec3 kDowntownStart{30, content::kOriginHeight, 257};
constexpr float kDowntownHeading = 90;

void OpenGarage(Session& session, int quality) {
    SaveBridge::SetIntOP("NewQualitySettings", 1);
    SaveBridge::SetIntOP("QualitySettings", quality);
    session.Await(scenes::kMenu);
    session.Settle();
    session.game.Render(kOneFrame);
}

void LoadCity(Session& session) {
    World::LoadScene(scenes::kOpenCity);
    session.Await(scenes::kOpenCity);
    session.game.Render(kOneFrame);
}

/// Stands the car downtown, and waits there until the traffic has come.
void GoDowntown(Session& session, int quality) {
    OpenGarage(session, quality);
    LoadCity(session);
    session.Settle();
    World::Find<Gameplay_UI>()->race.MovePlayerCar(kDowntownStart, Euler(0, kDowntownHeading, 0));
    session.game.Run(4);
    session.game.Render(0.2);
}

/// From nothing to the garage's first finished picture, as in the game: every frame drawn and held to the wall clock,
/// the launch screen's second of waiting included. On a first run the driver has none of the game's shaders translated.
void StartToGarage(benchmark::State& state) {
    if (state.range(0) != 0) StartWithEmptyShaderCache();
    for (auto _ : state) {
        Session session(true);
        while (World::SceneName() != scenes::kMenu || World::LoadingScene()) session.game.Render(0);
        session.game.Render(0);
    }
}
BENCHMARK(StartToGarage)
    ->ArgName("first_run")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// From the garage to the city's first finished picture, which needs shaders of its own. A player takes longer to
/// leave the garage than they take to be translated ahead.
void CityLoad(benchmark::State& state) {
    if (state.range(0) != 0) StartWithEmptyShaderCache();
    Session session;
    OpenGarage(session, 2);
    session.game.AwaitShaderWarmUp();
    for (auto _ : state) LoadCity(session);
}
BENCHMARK(CityLoad)->ArgName("first_run")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void CityDowntown(benchmark::State& state) {
    Session session;
    GoDowntown(session, static_cast<int>(state.range(0)));
    session.game.SetKey(Key::kW, true);
    for (auto _ : state) ReportFrames(state, session.game.Render(6));
}
BENCHMARK(CityDowntown)->ArgName("quality")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A long handbrake slide, which puts a thick cloud between the car and the camera.
void CityInTyreSmoke(benchmark::State& state) {
    Session session;
    GoDowntown(session, static_cast<int>(state.range(0)));
    session.game.SetKey(Key::kW, true);
    session.game.Run(3);
    session.game.SetKey(Key::kSpace, true);
    session.game.Run(0.4);
    for (auto _ : state) ReportFrames(state, session.game.Render(1.5));
}
BENCHMARK(CityInTyreSmoke)->ArgName("quality")->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace sidestreet
