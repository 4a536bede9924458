/*
 * Builds the desktop version of every outside service and ties some of them to the engine's frame.
 * Rooms are told of both ends of a frame; preferences hand over their changes at its end and are
 * saved when the engine pauses.
 */
#include "platform/platform.h"

#include "engine/engine.h"
#include "platform/ads/house_ads.h"
#include "platform/analytics/analytics_file.h"
#include "platform/prefs/preference_file.h"
#include "platform/prefs/preferences.h"
#include "platform/remote_config/url_remote_config.h"
#include "platform/review/review.h"
#include "platform/rooms/rooms.h"
#include "platform/session/session.h"
#include "platform/store/store.h"

namespace sidestreet::platform {

// Preferences are declared first and so are built first: if the save file cannot be opened, the
// exception leaves before any other service exists. With no data folder they get no file and live
// in memory.
Platform::Platform(Engine& engine, const PlatformSettings& settings, std::unique_ptr<AdDisplay> ad_display,
                   std::unique_ptr<StoreSheet> store_sheet)
    : preferences(
          std::make_unique<Preferences>(settings.data_folder.empty() ? nullptr : OpenSaveFile(settings.data_folder))),
      session(std::make_unique<LocalSession>()),
      ads(std::make_unique<HouseAds>(std::move(ad_display))),
      analytics(std::make_unique<AnalyticsFile>(settings.data_folder)),
      remote_config(std::make_unique<UrlRemoteConfig>(
          UrlRemoteConfig::Settings{.url = settings.remote_config_url, .wait_for_fetch = engine.scripted()})),
      review(std::make_unique<DesktopReview>()),
      store(std::make_unique<FreeStore>(std::move(store_sheet))),
      rooms(std::make_unique<Rooms>(settings.room_server)) {
    engine.frame_began.Add(*this, [this] { rooms->BeginFrame(); });
    engine.frame_ended.Add(*this, [this] { rooms->EndFrame(); });
    engine.frame_ended.Add(*this, [this] { preferences->EndFrame(); });
    engine.paused.Add(*this, [this] { preferences->Save(); });
}

Platform::Platform(Engine& engine, const PlatformSettings& settings) : Platform(engine, settings, nullptr, nullptr) {}

// Defined here because the header only declares the service types, and unique_ptr needs them
// complete to delete them.
Platform::~Platform() = default;

} // namespace sidestreet::platform
