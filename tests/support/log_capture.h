/*
 * Collects log lines through a listener, with errors kept a second time in a list of their own.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace sidestreet {

/// Keeps what is logged while it lives.
class LogCapture {
public:
    // Counts matching lines, not occurrences: a line holding the part twice counts once.
    int Count(std::string_view part) const {
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    // Declared last, so it stops listening before the vectors it fills are destroyed.
    Log::Listener listener_{[this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::kError) errors.emplace_back(line);
    }};
};

} // namespace sidestreet
