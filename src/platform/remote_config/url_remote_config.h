#pragma once

#include <future>
#include <thread>

#include "engine/core/handle.h"
#include "platform/remote_config/download.h"
#include "platform/remote_config/remote_config.h"

namespace sidestreet::platform {

/// Reads the configuration, one JSON object of key to text or integer, from an address, off the main thread. A value
/// whose type differs from its default's is logged and left out.
class UrlRemoteConfig final : public RemoteConfig, public Tracked {
public:
    struct Settings {
        std::string url; // empty: every fetch succeeds with no values
        /// Holds the next frame until the fetch has ended, for runs whose clock goes faster than the network's.
        bool wait_for_fetch = false;
        DownloadLimits limits = {};
    };

    explicit UrlRemoteConfig(Settings settings);

    void CheckDependencies(std::function<void(Availability)> done) override;
    void InstallDefaults(ConfigValues defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cache_age, FetchDone done) override;
    void Activate(std::function<void()> done) override;
    std::string Text(std::string_view key) const override;
    std::int64_t Integer(std::string_view key) const override;

private:
    void AwaitDownload(std::shared_future<std::string> body, FetchDone done);
    ConfigValues Parse(const std::string& body) const;
    const ConfigValue* Find(std::string_view key) const;

    Settings settings_;
    ConfigValues defaults_;
    ConfigValues fetched_;
    ConfigValues active_;
    std::optional<std::chrono::steady_clock::time_point> fetched_at_;
    std::jthread downloader_;
};

} // namespace sidestreet::platform
