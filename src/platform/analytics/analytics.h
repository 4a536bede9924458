/*
 * Lets the game report named events with typed parameters, whatever service stands behind it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/availability.h"

namespace sidestreet::platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void CheckDependencies(std::function<void(Availability)> done) = 0;
    // Both arguments are views, so an implementation must copy whatever it keeps after returning.
    virtual void Send(std::string_view event, std::span<const AnalyticsParameter> parameters) = 0;
};

} // namespace sidestreet::platform
