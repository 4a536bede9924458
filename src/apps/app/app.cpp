#include "apps/app/app.h"

#include "content/scenes.h"
#include "content/services/service_screens.h"
#include "game/common/tags.h"
#include "platform/ads/house_ads.h"
#include "platform/store/store.h"

namespace sidestreet {
namespace {

constexpr int kFramesToStartServices = 10;

} // namespace

App::App(const Options& options)
    : engine({.seed = options.seed, .scripted_date = options.date}),
      platform(engine,
               {.data_folder = options.data_folder,
                .remote_config_url = options.remote_config,
                .room_server = options.server},
               content::MakeHouseAdDisplay(), content::MakeStoreSheet()) {
    engine.device.os = options.os;
    engine.device.screen_size = options.size;
    engine.device.data_folder = options.data_folder;
    content::RegisterContent();
}

App::~App() {
    engine.Pause();
    engine.world.Clear();
}

void App::Launch() {
    World::LoadSceneNow(scenes::kLaunch);
}

void App::StartServices() {
    for (int frame = 0; frame < kFramesToStartServices; ++frame) engine.Frame(0);
}

} // namespace sidestreet
