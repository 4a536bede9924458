/*
 * Downloads a JSON object on a worker thread and serves its values with the defaults behind them.
 * Fetch starts the thread and AwaitDownload polls its future through World::Post, so parsing and
 * the callbacks happen in posted work and not on the worker. Parsed values wait in fetched_ until
 * Activate copies them to active_, which the getters search before defaults_. Install the defaults
 * before fetching, because Parse checks types against them.
 */
#include "platform/remote_config/url_remote_config.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace sidestreet::platform {
namespace {

/// A whole number may come written with a zero fraction (30.0), and a flag as true or false.
std::optional<ConfigValue> ToConfigValue(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::int64_t{value.get<bool>()};
    // A number past INT64_MAX would turn negative in the conversion, so it gets no value.
    const bool too_large = value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{INT64_MAX};
    if (value.is_number_integer() && !too_large) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        // 2^63, which a double holds exactly: the first whole number past the 64-bit range.
        constexpr double kOutOfRange = 9223372036854775808.0;
        const double number = value.get<double>();
        // 30.0 becomes 30, while 30.5 is refused. The upper bound is strict because 2^63 itself no
        // longer fits; -2^63 does.
        if (number == std::trunc(number) && number >= -kOutOfRange && number < kOutOfRange)
            return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

} // namespace

UrlRemoteConfig::UrlRemoteConfig(Settings settings) : settings_(std::move(settings)) {}

void UrlRemoteConfig::CheckDependencies(std::function<void(Availability)> done) {
    World::Post([done = std::move(done)] { done(Availability::Available); });
}

void UrlRemoteConfig::InstallDefaults(ConfigValues defaults, std::function<void()> done) {
    defaults_ = std::move(defaults);
    World::Post(std::move(done));
}

void UrlRemoteConfig::Fetch(std::chrono::seconds cache_age, FetchDone done) {
    // Only a successful fetch sets the time, so a failed one can be repeated at once.
    const bool still_fresh = fetched_at_ && std::chrono::steady_clock::now() - *fetched_at_ < cache_age;
    if (settings_.url.empty() || still_fresh) {
        World::Post([done = std::move(done)] { done(std::nullopt); });
        return;
    }
    std::packaged_task<std::string(std::stop_token)> download(
        [url = settings_.url, limits = settings_.limits](std::stop_token stop) { return Download(url, limits, stop); });
    AwaitDownload(download.get_future(), std::move(done));
    // Assigning over a jthread that still runs asks it to stop and waits for it to end.
    downloader_ = std::jthread(std::move(download));
}

void UrlRemoteConfig::AwaitDownload(std::shared_future<std::string> body, FetchDone done) {
    World::Post(Guard([this, body, done] {
        if (!settings_.wait_for_fetch && body.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            AwaitDownload(body, done);
            return;
        }
        std::optional<std::string> failure;
        try {
            // get() rethrows the download's exception. A throw there or in Parse leaves the
            // earlier values in place.
            fetched_ = Parse(body.get());
            fetched_at_ = std::chrono::steady_clock::now();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        done(failure);
    }));
}

ConfigValues UrlRemoteConfig::Parse(const std::string& body) const {
    // With exceptions off, malformed text gives a discarded value, which is no object either.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("the answer is not a JSON object");

    ConfigValues values;
    for (const auto& [key, json] : document.items()) {
        const std::optional<ConfigValue> value = ToConfigValue(json);
        const auto fallback = defaults_.find(key);
        // The index tells text from integer: a default of 30 refuses "30" but takes 30.0. A key
        // without a default may hold either.
        if (value && (fallback == defaults_.end() || fallback->second.index() == value->index())) {
            values.emplace(key, *value);
        } else {
            Log::Warning("[RemoteConfig] The value of {} has the wrong type and is ignored", key);
        }
    }
    return values;
}

void UrlRemoteConfig::Activate(std::function<void()> done) {
    active_ = fetched_;
    World::Post(std::move(done));
}

const ConfigValue* UrlRemoteConfig::Find(std::string_view key) const {
    for (const ConfigValues* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return &found->second;
    }
    return nullptr;
}

std::string UrlRemoteConfig::Text(std::string_view key) const {
    // get_if gives null for a null pointer as well as for the other type, so both end as empty
    // text.
    const std::string* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string();
}

std::int64_t UrlRemoteConfig::Integer(std::string_view key) const {
    const std::int64_t* number = std::get_if<std::int64_t>(Find(key));
    return number ? *number : 0;
}

} // namespace sidestreet::platform
