#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The log goes to standard error; any thread may write. Debug lines show when SIDESTREET_LOG=debug is set.
namespace sidestreet::Log {

enum class Level { kDebug, kInfo, kWarning, kError };

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kDebug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kWarning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, format, fmt::make_format_args(args...));
}

/// Lines below `level` are not printed.
void SetThreshold(Level level);

/// While it lives, hears every line from info up, whatever the threshold.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::function<void(Level, std::string_view)> hear_;
};

} // namespace sidestreet::Log
