#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/world.h"

namespace sidestreet {

namespace ui {
class Text;
}

/// Brings up the outside services, each once the one before has answered, and then loads the garage. A link that fails
/// or stays silent is logged and passed over: the garage always loads.
class Launch_Loading : public Component {
public:
    static constexpr double kPatienceSeconds = 5; // for each link

    void Mods_done() { Start(LoadGarage()); }
    void ShowProgressText(std::string text);

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    Template global_manager;                  // outlasts every scene
    std::function<bool()> has_global_manager; // whether its store component already stands
    Handle<ui::Text> loading_progress;
    Handle<Node> loading_icon;
    std::string _environment = "production";

private:
    using Link = void (Launch_Loading::*)();

    // The links, in order.
    void BeginSession();
    void StartAdNetwork();
    void CheckAnalytics();
    void LoadRemoteConfig();
    void SetUpAds();
    void OnInterstitialPrepared();

    /// Gives the call that goes on to `next`, and makes it itself when patience runs out. Only the first call counts.
    std::function<void()> WhenAnswered(std::string_view service, Link next);
    Routine LoadAdsWithDelay();
    Routine LoadGarage();
};

} // namespace sidestreet
