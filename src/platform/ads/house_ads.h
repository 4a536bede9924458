#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/ads/ad_network.h"

namespace sidestreet::platform {

struct AdPanel {
    AdAnchor anchor = AdAnchor::TopCentre;
    float width = 0;  // canvas units
    float height = 0; // canvas units
    Color background{0, 0, 0, 1};
    bool visible = false;
};

/// Draws the house ads. It decides how they look; HouseAds decides when they may close and what they earn.
class AdDisplay {
public:
    virtual ~AdDisplay() = default;

    /// Covers the game until Close. The close button, once allowed, calls `close_pressed`.
    virtual void Open(AdFormat format, float length_seconds, std::function<void()> close_pressed) = 0;
    virtual void AllowClosing() = 0;
    virtual void ShowRewardEarned() = 0;
    virtual void Close() = 0;

    virtual void UpdatePanel(AdFormat format, const AdPanel& panel) = 0;
    virtual AdLayout PanelLayout(const AdPanel& panel) const = 0;
};

/// The game's advertisements for itself, which earn nothing. Loads fail before Start, and when there is no display.
class HouseAds final : public AdNetwork, public Tracked {
public:
    static constexpr float kClosableAfterSeconds = 1;
    static constexpr float kRewardAfterSeconds = 5;
    /// The game asks again as soon as a load fails, so failures set the pace of its retries.
    static constexpr float kLoadFailureSeconds = 1;

    explicit HouseAds(std::unique_ptr<AdDisplay> display);

    void SetKey(std::string_view) override {}
    void Start() override;
    void Load(AdFormat format, std::string_view unit) override;
    bool IsReady(AdFormat format) const override { return SlotOf(format).ready; }
    void Show(AdFormat format) override;
    void CreatePanel(AdFormat format, std::string_view unit, AdAnchor anchor) override;
    void SetPanelVisible(AdFormat format, bool visible) override;
    AdLayout PanelLayout(AdFormat format) const override;
    void SetBannerWidth(float width) override;
    void SetBannerBackground(Color color) override;

private:
    struct Slot {
        std::string unit;
        bool loading = false;
        bool ready = false;
        AdPanel panel;
    };

    Slot& SlotOf(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<std::size_t>(format)]; }

    void Close();
    void Post(float delay_seconds, std::function<void()> call);
    void WhileStillOpen(float delay_seconds, std::function<void()> action);
    void Notify(AdFormat format, Event<> AdEvents::*event);
    void ReportImpression(AdFormat format);
    void RedrawPanel(AdFormat format);

    std::unique_ptr<AdDisplay> display_;
    std::array<Slot, 4> slots_;
    bool started_ = false;
    std::optional<AdFormat> on_screen_;
    int showing_ = 0; // counts the ads shown, so that one ad's timers never act on the next
};

} // namespace sidestreet::platform
