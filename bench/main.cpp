/*
 * Runs the chosen benchmarks one after another, each in a forked child, and prints a table row for
 * each. The parent runs none itself: it gets the names from the benchmark library, hands each to a
 * child and counts the failures. The exit code is 0 if all went well, 1 if a child failed and 2
 * for an unknown option.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace {

/// A row for each run: its name, the wall and processor time of one iteration, and its counters.
class Table : public benchmark::BenchmarkReporter {
public:
    // The widths match the rows below: ten places for the number, a space and a two-letter unit
    // such as ms make thirteen.
    static void PrintHeading() { fmt::print("{:<30}{:>13}{:>13}\n", "benchmark", "wall", "main thread"); }

    // Prints nothing about the machine; true tells the library to go on with the runs.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& arguments = run.run_name.args;
            const char* unit = benchmark::GetTimeUnitString(run.time_unit);
            fmt::print("{:<30}{:>10.1f} {}{:>10.1f} {} ",
                       run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments),
                       run.GetAdjustedRealTime(), unit, run.GetAdjustedCPUTime(), unit);
            for (const auto& [name, counter] : run.counters) fmt::print(" {}={:.5g}", name, counter.value);
            fmt::print("{}\n", run.error_message);
        }
    }
};

// Switches the library to listing, catches the names it writes, one to a line, and switches it
// back, or the children would list instead of measure. A filter from the command line stays in
// force.
std::vector<std::string> ChosenBenchmarks() {
    const auto set_flag = [](std::string flag) {
        // The library skips the first entry as the program's name, so the flag is read once, from
        // the second.
        char* arguments[] = {flag.data(), flag.data()};
        int count = 2;
        benchmark::Initialize(&count, arguments);
    };
    std::stringstream listing;
    Table lister;
    lister.SetOutputStream(&listing);
    set_flag("--benchmark_list_tests=true");
    benchmark::RunSpecifiedBenchmarks(&lister);
    set_flag("--benchmark_list_tests=false");

    std::vector<std::string> names;
    for (std::string name; std::getline(listing, name);) names.push_back(name);
    return names;
}

/// Whether the arguments ask only for the names, in the words the benchmark library takes for yes.
bool AsksForListing(int argc, char** argv) {
    constexpr std::string_view kFlag = "--benchmark_list_tests";
    bool listing = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == kFlag) listing = true;
        // Passes over longer flags that merely begin the same. The size is checked before the
        // character after the name is read.
        if (!argument.starts_with(kFlag) || argument.size() == kFlag.size() || argument[kFlag.size()] != '=') continue;
        std::string value(argument.substr(kFlag.size() + 1));
        for (char& letter : value) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // `=OFF` becomes "off" and means no, `=1` means yes. If the flag is given more than once,
        // the last one counts.
        listing = !(value.empty() || value == "0" || value == "f" || value == "n" || value == "false" ||
                    value == "no" || value == "off");
    }
    return listing;
}

/// In a process of its own, since art is built once per process and memory is counted per process.
bool RunAlone(const std::string& name) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        Table table;
        // The filter is a regular expression, and without the anchors it would also run benchmarks
        // whose names merely contain this one.
        benchmark::RunSpecifiedBenchmarks(&table, "^" + name + "$");
        std::exit(0);
    }
    int status = -1;
    // If the fork failed, `child` is -1 and `waitpid` is not reached. A status of 0 means a normal
    // exit with code 0, so a crash counts as a failure.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace sidestreet;
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        fmt::print("bench {}\n", Device::Version());
        return 0;
    }
    Log::SetThreshold(Log::Level::kError);
    // Asked first, because `Initialize` takes the flags it knows out of `argv`. Whatever is left
    // after it is unknown.
    const bool listing = AsksForListing(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc > 1) {
        fmt::print(stderr, "bench: unknown option {} (see --help)\n", argv[1]);
        return 2;
    }

    if (listing) {
        for (const std::string& name : ChosenBenchmarks()) fmt::print("{}\n", name);
        return 0;
    }
    Table::PrintHeading();
    int failures = 0;
    for (const std::string& name : ChosenBenchmarks()) {
        if (RunAlone(name)) continue;
        fmt::print(stderr, "bench: {} failed\n", name);
        ++failures;
    }
    return failures > 0;
}
