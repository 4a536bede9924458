#pragma once

#include <cstdint>
#include <string>

#include "platform/analytics/analytics.h"

namespace sidestreet::platform {

/// Appends one line of JSON per event to `analytics.jsonl` in the data folder; nothing leaves the machine. A full file
/// becomes `analytics.old.jsonl`, so the two together stay within twice the limit. With no folder, events are dropped.
class AnalyticsFile final : public Analytics {
public:
    static constexpr std::uintmax_t kDefaultLimit = 512 * 1024; // bytes

    explicit AnalyticsFile(std::string folder, std::uintmax_t size_limit = kDefaultLimit);

    void CheckDependencies(std::function<void(Availability)> done) override;
    void Send(std::string_view event, std::span<const AnalyticsParameter> parameters) override;

private:
    std::string folder_;
    std::uintmax_t size_limit_;
};

} // namespace sidestreet::platform
