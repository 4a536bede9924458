/*
 * Plays the part of an ad service inside the game: requests change a small record for each format,
 * and the answers go out as posted events. A full-screen ad is loaded and then shown, which uses
 * it up; one can be open at a time, and its timers are tied to that showing. Panels skip the
 * loading step, but need a unit before they can be made visible.
 */
#include "platform/ads/house_ads.h"

#include "engine/scene/world.h"

namespace sidestreet::platform {
namespace {

// Indexed by AdFormat, so the order must match the enumerators: Rewarded is 1, hence "rewarded".
constexpr std::array kFormatNames{"interstitial", "rewarded", "banner", "rectangle"};

} // namespace

HouseAds::HouseAds(std::unique_ptr<AdDisplay> display) : display_(std::move(display)) {
    SlotOf(AdFormat::Banner).panel = {.width = 320, .height = 34};
    SlotOf(AdFormat::Rectangle).panel = {.width = 300, .height = 250};
}

void HouseAds::Start() {
    started_ = true;
    Post(0, [this] { ready(); });
}

void HouseAds::Load(AdFormat format, std::string_view unit) {
    Slot& slot = SlotOf(format);
    if (slot.loading) return;
    slot.unit = unit;
    slot.loading = true;

    // Settled when the load is asked for, not when it is answered: a load made before Start fails
    // even if Start follows within the second.
    const bool succeeds = started_ && display_;
    const auto answer = [this, &slot, format, succeeds] {
        slot.loading = false;
        slot.ready = succeeds;
        (succeeds ? Events(format).loaded : Events(format).load_failed)();
    };
    Post(succeeds ? 0 : kLoadFailureSeconds, answer);
}

void HouseAds::Show(AdFormat format) {
    // An ad refused because another is open stays ready for later. Readiness is only granted when
    // there is a display, so display_ needs no test below.
    if (!IsReady(format) || on_screen_) {
        Notify(format, &AdEvents::display_failed);
        return;
    }
    SlotOf(format).ready = false;
    on_screen_ = format;
    ++showing_;

    const bool rewarded = format == AdFormat::Rewarded;
    display_->Open(format, rewarded ? kRewardAfterSeconds : kClosableAfterSeconds, Guard([this] { Close(); }));
    Notify(format, &AdEvents::displayed);
    ReportImpression(format);

    WhileStillOpen(kClosableAfterSeconds, [this] { display_->AllowClosing(); });
    // A rewarded ad may be closed after 1 second but pays at 5, so closing it at 3 sends `hidden`
    // and no reward.
    if (rewarded) {
        WhileStillOpen(kRewardAfterSeconds, [this] {
            display_->ShowRewardEarned();
            Events(AdFormat::Rewarded).reward_received();
        });
    }
}

void HouseAds::Close() {
    if (!on_screen_) return;
    Notify(*on_screen_, &AdEvents::hidden);
    on_screen_.reset();
    display_->Close();
}

void HouseAds::CreatePanel(AdFormat format, std::string_view unit, AdAnchor anchor) {
    SlotOf(format).unit = unit;
    SlotOf(format).panel.anchor = anchor;
}

void HouseAds::SetPanelVisible(AdFormat format, bool visible) {
    Slot& slot = SlotOf(format);
    // Repeating the present state stops here, so one stretch of visibility reports one impression.
    if (!display_ || slot.unit.empty() || slot.panel.visible == visible) return;
    slot.panel.visible = visible;
    RedrawPanel(format);
    if (visible) ReportImpression(format);
}

AdLayout HouseAds::PanelLayout(AdFormat format) const {
    return display_ ? display_->PanelLayout(SlotOf(format).panel) : AdLayout{};
}

void HouseAds::SetBannerWidth(float width) {
    SlotOf(AdFormat::Banner).panel.width = width;
    RedrawPanel(AdFormat::Banner);
}

void HouseAds::SetBannerBackground(Color color) {
    SlotOf(AdFormat::Banner).panel.background = color;
    RedrawPanel(AdFormat::Banner);
}

void HouseAds::Post(float delay_seconds, std::function<void()> call) {
    World::PostAfter(delay_seconds, Guard(std::move(call)));
}

void HouseAds::WhileStillOpen(float delay_seconds, std::function<void()> action) {
    // The count is copied now and compared later. If ad 1 closes at 2 seconds and ad 2 opens at 3,
    // the reward timer of ad 1 fires at 5, finds 2 instead of 1, and does nothing.
    const auto guarded = [this, showing = showing_, action = std::move(action)] {
        if (on_screen_ && showing_ == showing) action();
    };
    Post(delay_seconds, guarded);
}

void HouseAds::Notify(AdFormat format, Event<> AdEvents::*event) {
    Post(0, [this, format, event] { (Events(format).*event)(); });
}

void HouseAds::ReportImpression(AdFormat format) {
    // Copied before posting, because another Load may change the slot's unit before listeners run.
    const AdImpression impression{
        .network = "house", .unit = SlotOf(format).unit, .format = kFormatNames[static_cast<std::size_t>(format)]};
    Post(0, [this, format, impression] { Events(format).revenue_paid(impression); });
}

void HouseAds::RedrawPanel(AdFormat format) {
    if (display_) display_->UpdatePanel(format, SlotOf(format).panel);
}

} // namespace sidestreet::platform
