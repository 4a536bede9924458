#include <cstdio>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    using namespace sidestreet;
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        fmt::print("bench {}\n", Device::Version());
        return 0;
    }
    Log::SetThreshold(Log::Level::kError);
    benchmark::Initialize(&argc, argv);
    if (argc > 1) {
        fmt::print(stderr, "bench: unknown option {} (see --help)\n", argv[1]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
