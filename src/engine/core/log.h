#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The log goes to standard error unless a program keeps it in a file; any thread may write. Debug lines show when
/// SIDESTREET_LOG=debug is set.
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

/// From now on standard error shows only warnings and errors; the other lines wait, up to a limit, for `KeepIn`.
void HoldForFile();
/// Writes the log into the file at `path`, beginning with the lines held so far, while standard error keeps the
/// warnings and errors. The file starts afresh at each call and whenever it reaches a few mebibytes, keeping the one
/// before it with ".1" in its name. False, with a warning, when the file cannot be opened; standard error then shows
/// the whole log again.
bool KeepIn(const std::filesystem::path& path);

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
