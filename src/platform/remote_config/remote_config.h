#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/availability.h"

namespace sidestreet::platform {

using ConfigValue = std::variant<std::string, std::int64_t>;
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

/// Values that the publisher can change without a new build. A read gives the activated value, else the default, else
/// empty text or 0.
class RemoteConfig {
public:
    /// Receives the failure's message, or nothing when the fetch succeeded.
    using FetchDone = std::function<void(const std::optional<std::string>& failure)>;

    virtual ~RemoteConfig() = default;

    virtual void CheckDependencies(std::function<void(Availability)> done) = 0;
    virtual void InstallDefaults(ConfigValues defaults, std::function<void()> done) = 0;
    /// Values fetched less than `cache_age` ago are not asked for again.
    virtual void Fetch(std::chrono::seconds cache_age, FetchDone done) = 0;
    /// Makes the fetched values the ones that are read.
    virtual void Activate(std::function<void()> done) = 0;

    virtual std::string Text(std::string_view key) const = 0;
    virtual std::int64_t Integer(std::string_view key) const = 0;
};

} // namespace sidestreet::platform
