/*
 * Puts a game on a throwaway data folder for a benchmark, moves it from scene to scene and reports
 * its frames. A Session builds the game first and only then writes the save through SaveBridge,
 * before any frame has run. Await and Settle then run the frames that bring a scene up and let it
 * come to rest.
 */
#include "session.h"

#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "game/common/save_keys.h"
#include "game/services/save_bridge.h"

namespace sidestreet {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "sidestreet-bench-XXXXXX") {
    // mkdtemp replaces the six X's in place, so `path` then names the folder that was made.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// `folder_` is declared before `game`, so the folder is there when the game is built and is
// removed only after the game is gone.
Session::Session(bool realtime, glm::ivec2 size)
    : game({.data_folder = folder_.path,
            .size = size,
            .date = ParseDate("2027-01-31T12:00"),
            .realtime = realtime,
            .warm_up_shaders = true}) {
    SaveBridge::SetStringOP("CAR_0", "Brawler");
    SaveBridge::SetIntOP(keys::kNewCar, 1);
    SaveBridge::SetBoolOP(keys::kTutorialCompleted, true);
    SaveBridge::SetIntOP("RateUsFirstLaunchShown", 1);
}

void PrepareOnlinePlayer() {
    SaveBridge::SetStringOP("CAR_0", "Pip");
    SaveBridge::SetStringOP("PlayerName", "bench");
    SaveBridge::SetBoolOP(keys::kTutorialCompleted, true);
    for (const char* key : {"NewCar", "NewQualitySettings", "RateUsFirstLaunchShown"}) SaveBridge::SetIntOP(key, 1);
}

void Session::Await(std::string_view scene) {
    if (!game.RunUntil([&] { return World::SceneName() == scene; }, 10))
        throw std::runtime_error("the scene is still " + World::SceneName());
}

void Session::Settle() {
    game.Run(2);
    if (game.Reachable("CloseAd")) game.Tap("CloseAd");
}

void StartWithEmptyShaderCache() {
    // Static, so that the folder is made once and outlasts every session, until the process ends.
    static const TemporaryFolder cache;
    // Mesa's; other drivers keep their caches elsewhere, and the row is only as cold as they let it be.
    setenv("MESA_SHADER_CACHE_DIR", cache.path.c_str(), 1);
}

void ReportFrames(benchmark::State& state, const RenderReport& report) {
    // A median of 20 ms gives 50 fps.
    state.counters["fps"] = 1000 / report.median_ms;
    state.counters["p99_over_median"] = report.p99_ms / report.median_ms;
    state.counters["triangles"] = report.last_frame.triangles;
    state.counters["world_px"] = report.last_frame.world_pixels;
    state.counters["rss_mb"] = ResidentMegabytes();
}

} // namespace sidestreet
