/*
 * Turns the command line into Options for either program, the game or the scripted playtest, which
 * takes more options and must be given a data folder. Values that need checking go through
 * callbacks that CLI11 runs inside `parse`, so what they throw is caught in ParseOptions along
 * with the parser's own errors. A bad command line therefore ends the process there, and the
 * caller only ever receives accepted options.
 */
#include "apps/app/options.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include <fmt/core.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/clock.h"
#include "platform/rooms/transport.h"

namespace sidestreet {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    // The trailing %c catches leftovers: "1280x720" fills two fields, "1280x720p" three and is
    // refused. The count is tested first because `size` is unset when the scan fails, and five
    // characters a number cannot overflow an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < 64 ||
        std::max(size.x, size.y) > 8192) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 64 to 8192");
    }
    return size;
}

void AddScriptOptions(CLI::App& parser, Options& options) {
    static const std::map<std::string, Os> kSystems{{"linux", Os::kLinux},
                                                    {"windows", Os::kWindows},
                                                    {"macos", Os::kMacOs},
                                                    {"android", Os::kAndroid},
                                                    {"ios", Os::kIos}};
    // The parser keeps copies of these callbacks and runs them after this function has returned,
    // so they may refer to `options` and to statics, but not to locals.
    const auto set_os = [&](const std::string& name) { options.os = kSystems.at(name); };
    const auto set_date = [&](const std::string& text) {
        options.date = ParseDate(text);
        if (!options.date) throw CLI::ValidationError("--date", "expected a date such as 2027-01-31T12:00");
    };
    // ParseOptions must have added --data already, since get_option throws for a name it does not
    // know.
    parser.get_option("--data")->required();
    parser.add_option("--seed", options.seed, "Seed of the random source");
    parser.add_option_function<std::string>("--platform", set_os, "Device to play as")->check(CLI::IsMember(kSystems));
    parser.add_option_function<std::string>("--date", set_date, "Local date and time at the start (default: now)");
    parser.add_flag("--realtime", options.realtime, "Hold the script to the wall clock");
}

} // namespace

std::optional<std::int64_t> ParseDate(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0, hour = 0, minute = 0;
    char rest = 0;
    // Five fields and nothing after them; a sixth means there was text behind the minutes.
    if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u%c", &y, &m, &d, &hour, &minute, &rest) != 5) return {};
    const year_month_day date{year(y), month(m), day(d)};
    // The scan lets 2027-02-30 through, and `ok` refuses it.
    if (!date.ok() || y < 1 || hour > 23 || minute > 59) return {};
    // The time is taken as written, with no time zone applied: 2027-01-31T12:00 is 20849 days and
    // 43200 seconds after 1970 began, which kUnixEpoch then shifts to the clock's own count.
    return Clock::kUnixEpoch + seconds(sys_days(date).time_since_epoch()).count() + hour * 3600 + minute * 60;
}

Options ParseOptions(Program program, int argc, char** argv) {
    const bool scripted = program == Program::kPlaytest;
    const std::string name = scripted ? "playtest" : "sidestreet";
    CLI::App parser(scripted ? "Sidestreet without a window, driven by commands on standard input (docs/playtest.md)."
                             : "Sidestreet, an open-city driving game.",
                    name);
    Options options;
    const auto set_size = [&](const std::string& text) { options.size = ParseSize(text); };
    parser.set_version_flag("--version", fmt::format("{} {}", name, Device::Version()));
    parser.add_option("--data", options.data_folder, "Folder for the save")->type_name("DIR");
    parser.add_option_function<std::string>("--size", set_size, "Size of the picture")->type_name("1280x720");
    parser.add_option("--server", options.server, "Room server (default: this machine)")
        ->type_name("HOST:PORT")
        ->check([](const std::string& text) {
            // To CLI11 an empty answer means that the value is valid; other text is the error.
            return platform::ServerAddress::Parse(text) ? "" : "expected HOST:PORT, HOST an IPv4 address or a name";
        });
    parser.add_option("--remote-config", options.remote_config, "Where to fetch the ad policy")->type_name("URL");
    if (scripted) {
        AddScriptOptions(parser, options);
    } else {
        // Only the game draws a random seed; a script has the default or its own --seed.
        options.seed = std::random_device()();
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        std::exit(parser.exit(answered));
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, mistake.what());
        std::exit(2);
    }
    return options;
}

} // namespace sidestreet
