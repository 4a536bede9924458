/*
 * Turns each event into one line of JSON and appends it to a local file, which is opened afresh
 * for every event. Before writing, a file that would outgrow the limit is moved aside.
 */
#include "platform/analytics/analytics_file.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace sidestreet::platform {

namespace fs = std::filesystem;

AnalyticsFile::AnalyticsFile(std::string folder, std::uintmax_t size_limit)
    : folder_(std::move(folder)), size_limit_(size_limit) {}

void AnalyticsFile::CheckDependencies(std::function<void(Availability)> done) {
    std::error_code error;
    // No folder counts as available, since dropping events is then intended. The error code makes
    // a failed look-up read as unusable instead of throwing.
    const bool usable = folder_.empty() || fs::is_directory(folder_, error);
    const Availability status = usable ? Availability::Available : Availability::Unavailable;
    World::Post([done = std::move(done), status] { done(status); });
}

void AnalyticsFile::Send(std::string_view event, std::span<const AnalyticsParameter> parameters) {
    if (folder_.empty()) return;

    using Json = nlohmann::ordered_json;
    Json record{{"event", event}, {"parameters", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { record["parameters"][parameter.name] = value; }, parameter.value);
    }
    // Without indentation the record stays on one line; invalid UTF-8 is replaced, where the
    // default would throw.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const fs::path file = fs::path(folder_) / "analytics.jsonl";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // A missing file gives an error and skips this. At a limit of 524288 bytes, 524200 plus a line
    // of 100 moves the file, replacing the previous old one.
    if (!error && size + line.size() > size_limit_) fs::rename(file, fs::path(folder_) / "analytics.old.jsonl", error);

    std::ofstream stream(file, std::ios::app | std::ios::binary);
    if (!(stream << line << std::flush)) Log::Warning("Cannot write to {}", file.string());
}

} // namespace sidestreet::platform
