#include <benchmark/benchmark.h>

#include "content/cars/bodywork/assembly.h"
#include "content/cars/designs/designs.h"

namespace sidestreet::content {
namespace {

/// Every mesh of one model, with all its parts: paid once, when the model is first shown.
void BuildCarBody(benchmark::State& state) {
    const bodywork::Design& design = DesignOf(static_cast<BodyId>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(bodywork::BuildBodyArt(design));
    state.SetLabel(std::string(design.plate));
}
BENCHMARK(BuildCarBody)->DenseRange(0, kBodyCount - 1, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sidestreet::content
