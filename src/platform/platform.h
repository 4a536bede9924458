#pragma once

#include <memory>
#include <string>

#include "engine/core/ambient.h"
#include "engine/core/handle.h"

namespace sidestreet {
class Engine;
}

namespace sidestreet::platform {

class AdDisplay;
class AdNetwork;
class Analytics;
class Preferences;
class RemoteConfig;
class Review;
class Rooms;
class Session;
class Store;
class StoreSheet;

struct PlatformSettings {
    std::string data_folder;       // empty: nothing is kept
    std::string remote_config_url; // may be empty
    std::string room_server;       // HOST:PORT; empty for this machine
};

/// The outside world. Every service answers on the main thread in a later frame, never inside the call that asked.
/// A test may replace any of them before the launch.
class Platform : public Ambient<Platform>, public Tracked {
public:
    /// The display and the sheet draw the ads and the store; without them every ad and purchase fails.
    /// Throws, with a message for the player, when the data folder cannot be used.
    Platform(Engine& engine, const PlatformSettings& settings, std::unique_ptr<AdDisplay> ad_display,
             std::unique_ptr<StoreSheet> store_sheet);
    Platform(Engine& engine, const PlatformSettings& settings);
    ~Platform();

    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Session> session;
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteConfig> remote_config;
    std::unique_ptr<Review> review;
    std::unique_ptr<Store> store;
    std::unique_ptr<Rooms> rooms;
};

} // namespace sidestreet::platform
