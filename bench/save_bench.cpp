#include <benchmark/benchmark.h>

#include "game/common/car_keys.h"
#include "game/services/save_bridge.h"
#include "platform/prefs/preference_file.h"
#include "platform/prefs/preferences.h"
#include "support/temp_folder.h"

namespace sidestreet {
namespace {

/// A save on disk, the size of a long career's.
struct FullSave {
    FullSave() {
        for (int slot = 0; slot < 50; ++slot) {
            for (int vinyl = 0; vinyl < 100; ++vinyl)
                SaveBridge::SetIntOP(CarKeys(CarKeys::SlotName(slot)).VinylIndex(vinyl), 1);
        }
        preferences.EndFrame();
    }

    TempFolder folder;
    platform::Preferences preferences{platform::OpenSaveFile(folder.path())};
};

constexpr std::string_view kKey = "CAR_25VinylIndex50";

void SaveGet(benchmark::State& state) {
    const FullSave save;
    for (auto _ : state) benchmark::DoNotOptimize(SaveBridge::GetIntOP(kKey, 0));
}
BENCHMARK(SaveGet);

void SaveSetEqual(benchmark::State& state) {
    const FullSave save;
    for (auto _ : state) SaveBridge::SetIntOP(kKey, 1);
}
BENCHMARK(SaveSetEqual);

/// What a drive asks of the store in a frame, while the writer commits behind it.
void SaveThreeChangesAFrame(benchmark::State& state) {
    FullSave save;
    int value = 0;
    for (auto _ : state) {
        for (const std::string_view key : {"Bank", "TotalReward", "TotalDriftScore"})
            SaveBridge::SetIntOP(key, ++value);
        save.preferences.EndFrame();
    }
}
BENCHMARK(SaveThreeChangesAFrame)->UseRealTime()->MinTime(1.5);

} // namespace
} // namespace sidestreet
