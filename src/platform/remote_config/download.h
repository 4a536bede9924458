#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

namespace sidestreet::platform {

struct DownloadLimits {
    std::size_t bytes = 64 * 1024;
    std::chrono::milliseconds time{4000}; // less than the launch waits, so that the failure's own message is logged
};

/// The body at an http, https or file address. Blocks; throws std::runtime_error on any failure, on passing a limit,
/// and soon after a stop is requested.
std::string Download(const std::string& url, const DownloadLimits& limits, std::stop_token stop);

} // namespace sidestreet::platform
