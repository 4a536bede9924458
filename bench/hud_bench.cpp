/*
 * Times the user interface's `Draw` alone, with nothing else of the frame. The session goes
 * through the menu before it loads the city, and settles in both, so that the loop meets a
 * finished HUD.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/system.h"
#include "game/common/tags.h"
#include "session.h"

namespace sidestreet {
namespace {

/// Turning the free-roam HUD into triangles, as every drawn frame does.
void HudDrawList(benchmark::State& state) {
    Session session;
    session.Await(scenes::kMenu);
    session.Settle();
    World::LoadScene(scenes::kOpenCity);
    session.Await(scenes::kOpenCity);
    session.Settle();

    DrawList list;
    for (auto _ : state) ui::System::Current().Draw(list);
    // Read after the last iteration; three indices make one triangle.
    state.counters["triangles"] = static_cast<double>(list.Indices().size() / 3);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(HudDrawList)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
} // namespace sidestreet
