/*
 * Sends formatted lines to the terminal, to a log file once one is open, and to registered
 * listeners, with one mutex around the output. HoldForFile, called before KeepIn, quiets the
 * terminal to warnings and stores printed lines in memory; KeepIn then opens the file, writes the
 * stored lines to it and attaches it to the logger.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace sidestreet::Log {
namespace {

// Indexed by the number of a Level, so the order must follow that enum.
constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                 spdlog::level::err};
constexpr size_t kMostHeldLines = 2000;  // before the file opens; a start writes a few dozen
constexpr size_t kLargestFile = 4 << 20; // bytes, past which the file starts afresh, keeping one before it

struct State {
    State() {
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("%T.%e %^%-7l%$ %v");
        const char* wanted = std::getenv("SIDESTREET_LOG");
        if (wanted && std::string_view(wanted) == "debug") threshold = Level::kDebug;
    }

    std::shared_ptr<spdlog::sinks::sink> terminal = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger{"", terminal};
    // Atomic because Write reads it before taking the mutex.
    std::atomic<Level> threshold = Level::kInfo;
    // The sinks are spdlog's single-threaded kind and do no locking, so this guards them as well
    // as the held lines and the listeners.
    std::mutex mutex;
    std::vector<std::function<void(Level, std::string_view)>*> listeners;
    bool holding = false;
    struct Held {
        spdlog::log_clock::time_point time;
        Level level;
        std::string line;
    };
    std::vector<Held> held; // for the file, in order
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    State& state = TheState();
    const bool printed = level >= state.threshold;
    // Only debug lines stop here, before the cost of formatting. With a threshold above info, an
    // info line is not printed or held, yet the listeners still get it.
    if (level == Level::kDebug && !printed) return;

    const std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(state.mutex);
    if (printed) state.logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
    if (printed && state.holding && state.held.size() < kMostHeldLines)
        state.held.push_back({spdlog::log_clock::now(), level, line});
    // Listeners run with the mutex held, so a callback must not log, nor add or remove a listener.
    for (const auto* hear : state.listeners) (*hear)(level, line);
}

void SetThreshold(Level level) {
    TheState().threshold = level;
}

void HoldForFile() {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.holding = true;
    state.terminal->set_level(spdlog::level::warn);
}

bool KeepIn(const std::filesystem::path& path) {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> file;
    try {
        // One older file is kept, and opening rotates, so the previous run's log becomes that
        // older file.
        file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), kLargestFile, 1, true);
    } catch (const spdlog::spdlog_ex& error) {
        state.holding = false;
        state.held.clear();
        state.terminal->set_level(spdlog::level::trace);
        // The mutex is not recursive: a line logged while it is held would wait on itself.
        lock.unlock();
        Warning("The log cannot be kept in {}, so it stays here: {}", path.string(), error.what());
        return false;
    }
    file->set_pattern("%Y-%m-%d %T.%e %-7l %v");
    // Written straight to the file's sink, not through the logger, so that warnings already on the
    // terminal do not appear there twice. Each line keeps the time at which it was logged.
    for (const State::Held& held : std::exchange(state.held, {}))
        file->log({held.time, {}, "", kLevels[static_cast<int>(held.level)], held.line});
    file->flush();
    state.holding = false;
    state.logger.sinks().push_back(std::move(file));
    // A full disk is the player's to hear of from the save, which is what matters; a log line that cannot be kept is
    // not worth a word on the terminal.
    state.logger.set_error_handler([](const std::string&) {});
    state.logger.flush_on(spdlog::level::info);
    return true;
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::lock_guard lock(TheState().mutex);
    // The list holds the address of the member, so a Listener has to stay where it is until its
    // destructor removes the entry.
    TheState().listeners.push_back(&hear_);
}

Listener::~Listener() {
    // Waiting for the mutex also means that no other thread is still inside the callback when it
    // is destroyed.
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().listeners, &hear_);
}

} // namespace sidestreet::Log
