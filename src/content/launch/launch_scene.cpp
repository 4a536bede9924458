/*
 * Builds the launch screen and hands Launch_Loading what it works with: a progress label, a
 * spinner, and two functions for the global manager. One function fills a node with the store and
 * the notification components, and the other tells whether a store is already in the world. The ad
 * timers get nodes of their own, not under the canvas.
 */
#include "content/launch/launch_scene.h"

#include "content/cars/catalogue.h"
#include "content/cars/icons.h"
#include "content/launch/poster.h"
#include "content/services/products.h"
#include "content/services/service_screens.h"
#include "game/economy/iap.h"
#include "game/services/ad_timers.h"
#include "game/services/inert_components.h"
#include "game/services/launch_loading.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

void BuildGlobalManager(Node& root) {
    root.SetName("GlobalManager");
    IAP& store = root.Add<IAP>();
    // The three lists are parallel: entry 1 of each describes the second coin pack, so a pack must
    // add to all three.
    for (const CoinPack& pack : kCoinPacks) {
        store.products_id.emplace_back(pack.id);
        store.products_consumable.push_back(true);
        store.products_coins.push_back(pack.coins);
    }
    root.AddChild("Notifications").Add<NotificationsControllerSingleton>();
    root.AddChild("PushNotifications").Add<PushNotificationsSingleton>();
    root.Add<UITools>();
}

} // namespace

void BuildLaunchScene() {
    Node& canvas = CreateCanvas("Launch");
    AddShape(canvas, "night", Fill(), theme::kInk);
    AddSunsetStreet(canvas);
    AddPicture(canvas, "logo", At(kCenter, {0, 172}, {780, 195}), Logo());
    AddParkedCar(canvas, CarIcon(Catalogue().back().body), At(kCenter, {0, -140}, {560, 280}));

    auto& launch = canvas.Add<Launch_Loading>();
    launch.global_manager = BuildGlobalManager;
    // The store stands for the whole manager, so BuildGlobalManager has to add an IAP for this to
    // turn true.
    launch.has_global_manager = [] { return World::Find<IAP>() != nullptr; };
    launch.loading_progress = AddLabel(canvas, "loading_progress", "", At(kBottomRight, {-84, 26}, {320, 40}),
                                       theme::kHeading.RightAligned());
    launch.loading_icon = AddSpinner(canvas, At(kBottomRight, {-28, 26}, {40, 40}).Pivoted(kCenter));

    AddSaveNotice();
    World::Create("GeneralAdTimer").Add<Services::GeneralAdTimer>();
    World::Create("InterstitialAdTimer").Add<Services::InterstitialAdTimer>();
    World::Create("NXScript").Add<NXScript>();
}

} // namespace sidestreet::content
