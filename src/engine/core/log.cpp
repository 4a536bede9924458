#include "engine/core/log.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace sidestreet::Log {
namespace {

struct State {
    State() {
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("%T.%e %^%-7l%$ %v");
        const char* wanted = std::getenv("SIDESTREET_LOG");
        if (wanted && std::string_view(wanted) == "debug") threshold = Level::kDebug;
    }

    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::atomic<Level> threshold = Level::kInfo;
    std::mutex mutex;
    std::vector<std::function<void(Level, std::string_view)>*> listeners;
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    State& state = TheState();
    const bool printed = level >= state.threshold;
    if (level == Level::kDebug && !printed) return;

    const std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(state.mutex);
    if (printed) state.logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
    for (const auto* hear : state.listeners) (*hear)(level, line);
}

void SetThreshold(Level level) {
    TheState().threshold = level;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::lock_guard lock(TheState().mutex);
    TheState().listeners.push_back(&hear_);
}

Listener::~Listener() {
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().listeners, &hear_);
}

} // namespace sidestreet::Log
