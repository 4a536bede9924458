/*
 * Shows the game's own ads: full-screen ones that play for a set time, and banner and rectangle
 * panels. Open builds a canvas with an AdPlayback on it, and AllowClosing, ShowRewardEarned and
 * Close act on that one through `playing_`, so Open has to come first. The caller decides when
 * those steps happen, while AdPlayback just moves the picture, the bar and the countdown. A panel
 * is thrown away and built anew at each update.
 */
#include <array>

#include <fmt/core.h>

#include "content/art/goods_art.h"
#include "content/art/showpieces.h"
#include "content/cars/catalogue.h"
#include "content/cars/icons.h"
#include "content/launch/poster.h"
#include "content/services/service_screens.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/ui/canvas.h"
#include "platform/ads/house_ads.h"

namespace sidestreet::content {
namespace {

using namespace widgets;
using platform::AdFormat;
using platform::AdPanel;

// Not an index, so NameOf and PictureOf test for it before they look in the catalogue.
constexpr int kTheBigBox = -1;
constexpr Vec2 kPanelMargin{20, 4};

struct Creative {
    int car; // a catalogue index, or kTheBigBox
    const char* slogan;
    const char* where;
};

// The cars go up to index 9, so the catalogue needs at least ten, and reordering it changes which
// car goes with which slogan.
constexpr std::array<Creative, 6> kCreatives{{
    {7, "LOUD. PROUD. SIDEWAYS.", "In the market now"},
    {9, "SEVEN DAYS. ONE SUPERCAR.", "The daily calendar's last prize"},
    {kTheBigBox, "WHAT'S IN THE BOX?", "Three prizes in every box"},
    {5, "CHASE THE SUNSET.", "In the market now"},
    {6, "BORN ON GRAVEL.", "Yours for 30 videos"},
    {8, "ARRIVE FIRST. IN STYLE.", "In the market now"},
}};

std::string NameOf(const Creative& creative) {
    return creative.car == kTheBigBox ? "Big box" : std::string(Catalogue()[creative.car].name);
}

Sprite PictureOf(const Creative& creative) {
    return creative.car == kTheBigBox ? goods::ClosedBox(BoxType::Big) : CarIcon(Catalogue()[creative.car].body);
}

void AddAdTag(Node& parent, const Place& place) {
    Node& tag = AddShape(parent, "tag", place, kWhite.WithAlpha(0.2f), {.radius = 4}).node();
    AddLabel(tag, "ad_tag", "AD", Fill(), theme::kValue.Sized(place.size.y * 0.66f).Centered());
}

/// Moves a full-screen ad on in real time, since the game's own stands still.
class AdPlayback : public Component {
public:
    void OnFrame() override {
        elapsed_ += Clock::RealDelta();
        // Falls from 1 towards 0, and is about 0.05 after half a second. The hero thus springs
        // from 0.7 to nearly full size, then swells slowly to 1.07 at five seconds.
        const float arriving = std::exp(-6 * elapsed_);
        hero->SetLocalScale(1 - 0.3f * arriving + 0.07f * Clamp01(elapsed_ / 5));
        progress->fill_amount = Clamp01(elapsed_ / length_seconds);
        // Rounded up and held at 1 or more: with 14.2 s to go it reads 15, and it does not reach 0
        // while the reward is still awaited.
        if (countdown)
            countdown->text =
                fmt::format("REWARD IN {}", std::max(TruncateToInt(std::ceil(length_seconds - elapsed_)), 1));
    }

    float length_seconds = 1;
    // Open fills in the handles right after adding the component, since OnFrame uses `hero` and
    // `progress` without a test.
    Handle<Node> hero;
    Handle<ui::Image> progress;
    Handle<ui::Text> countdown; // until the reward is earned
    Handle<Node> close_button;

private:
    float elapsed_ = 0;
};

class HouseAdDisplay final : public platform::AdDisplay {
public:
    void Open(AdFormat format, float length_seconds, std::function<void()> close_pressed) override {
        // The count goes up after it is used, so the first ad takes creative 0 and the seventh
        // takes it again.
        const Creative& creative = kCreatives[ads_shown_++ % kCreatives.size()];
        Node& canvas = CreateCanvas("Ad", service_layers::kFullScreenAd);
        canvas.KeepAcrossScenes();
        // Takes the pointer, so that presses do not reach what lies behind the ad.
        AddShape(canvas, "night", Fill(), theme::kInk).takes_pointer = true;
        AddSunsetStreet(canvas);

        AdPlayback& ad = canvas.Add<AdPlayback>();
        playing_ = ad;
        ad.length_seconds = length_seconds;
        ad.hero = AddPitch(canvas, creative);
        ad.progress = AddAccent(canvas, "progress", TopStrip(0, 5));
        ad.progress->fill_amount = 0;

        AddAdTag(canvas, At(kTopLeft, {theme::kMargin, -32}, {44, 28}));
        if (format == AdFormat::Rewarded) {
            ad.countdown = AddReadout(canvas, "ad_countdown", "card_giftcard", At(kTopRight, {-92, -24}, {236, 44}));
        }
        // The button takes nothing down itself: it calls the caller's function, and Close removes
        // the ad. It stays hidden until AllowClosing.
        ui::Button& close = AddIconButton(canvas, {"CloseAd", std::move(close_pressed)}, "close",
                                          At(kTopRight, {-theme::kMargin, -18}, Vec2{theme::kTouch}));
        close.shortcut = Key::kEscape;
        ad.close_button = close.node();
        ad.close_button->SetActive(false);
    }

    void AllowClosing() override { playing_->close_button->SetActive(true); }

    void ShowRewardEarned() override {
        // Emptying the handle stops OnFrame from writing the countdown over this text. The handle
        // is set for rewarded ads alone, so this is to be called just for those, and once for
        // each.
        ui::Text& label = *std::exchange(playing_->countdown, nullptr);
        label.text = "REWARD EARNED";
        label.style.color = theme::kGood;
    }

    void Close() override { playing_->node().Destroy(); }

    void UpdatePanel(AdFormat format, const AdPanel& panel) override {
        const bool banner = format == AdFormat::Banner;
        // The banner has a canvas of its own, and any other format uses the rectangle's.
        Handle<Node>& canvas = banner ? banner_ : rectangle_;
        if (canvas) canvas->Destroy();
        if (!panel.visible) return;

        canvas = CreateCanvas(banner ? "Banner" : "Rectangle", service_layers::kAdPanels);
        canvas->KeepAcrossScenes();
        const Vec2 size{panel.width, panel.height};
        const Place place = panel.anchor == platform::AdAnchor::TopCentre ? At(kTop, {0, -kPanelMargin.y}, size)
                                                                          : At(kMidLeft, {kPanelMargin.x, 0}, size);
        Node& node = AddShape(*canvas, "panel", place, panel.background, {.radius = theme::kRadius}).node();
        // The banner keeps to creative 1. The rectangle takes the one that the next full-screen ad
        // will show, without moving the count on.
        banner ? FillBanner(node, kCreatives[1]) : FillRectangle(node, kCreatives[ads_shown_ % kCreatives.size()]);
    }

    // Measured from the top left corner in canvas units. The canvas height is fixed, so its width
    // follows the screen's shape. This has to agree with the places in UpdatePanel, which use the
    // same margins and anchors, though y counts downward here and upward there.
    platform::AdLayout PanelLayout(const AdPanel& panel) const override {
        const Vec2 screen = Device::Current().screen_size;
        const float width = ui::Canvas::kHeight * screen.x / screen.y;
        if (panel.anchor == platform::AdAnchor::TopCentre)
            return {(width - panel.width) / 2, kPanelMargin.y, panel.width, panel.height};
        return {kPanelMargin.x, (ui::Canvas::kHeight - panel.height) / 2, panel.width, panel.height};
    }

private:
    /// Returns the picture of what is advertised.
    static Node& AddPitch(Node& canvas, const Creative& creative) {
        AddLabel(canvas, "ad_slogan", creative.slogan, At(kCenter, {0, 200}, {880, 80}),
                 theme::kDisplay.Sized(60).Centered());
        Node& hero = AddParkedCar(canvas, PictureOf(creative), At(kCenter, {0, -84}, {700, 350}));

        AddLabel(canvas, "ad_name", NameOf(creative), At(kBottomLeft, {32, 54}, {360, 56}), theme::kDisplay.Sized(48));
        AddLabel(canvas, "ad_where", creative.where, At(kBottomLeft, {32, 24}, {360, 30}),
                 theme::kValue.Colored(theme::kGold));
        AddPicture(canvas, "logo", At(kBottomRight, {-24, 18}, {260, 65}), Logo());
        return hero;
    }

    static void FillBanner(Node& panel, const Creative& creative) {
        AddShape(panel, "face", Fill(), theme::kPanel.WithAlpha(0.55f), {.radius = 8});
        AddPicture(panel, "picture", At(kMidLeft, {6, 0}, {60, 30}), PictureOf(creative));
        // The 72 on the left clears the picture, which ends at 66, and the 40 on the right clears
        // the tag, which takes 34.
        AddLabel(panel, "banner_text", creative.slogan, Fill(72, 0, 40, 0),
                 theme::kHeading.Sized(14).Centered().Colored(theme::kMuted));
        AddAdTag(panel, At(kMidRight, {-8, 0}, {26, 16}));
    }

    static void FillRectangle(Node& panel, const Creative& creative) {
        ui::Image& face = AddShape(panel, "face", Fill(), Color::Hex(0x8c2850), {.radius = theme::kRadius});
        face.gradient = Color::Hex(0x1c1436);
        face.gradient_axis = ui::Axis::kVertical;
        face.takes_pointer = true;
        AddGlow(panel, Fill(), theme::kAccent.WithAlpha(0.7f));
        AddParkedCar(panel, PictureOf(creative), At(kCenter, {0, 4}, {280, 140}));
        AddLabel(panel, "rectangle_name", NameOf(creative), TopStrip(8, 34, 14), theme::kHeading);
        AddLabel(panel, "rectangle_text", creative.slogan, BottomStrip(10, 30, 12),
                 theme::kHeading.Sized(17).Centered());
        AddAdTag(panel, At(kTopRight, {-10, -14}, {30, 20}));
    }

    // Counts full-screen ads only; panels read it but leave it as it is.
    std::size_t ads_shown_ = 0;
    Handle<AdPlayback> playing_;
    Handle<Node> banner_;
    Handle<Node> rectangle_;
};

} // namespace

std::unique_ptr<platform::AdDisplay> MakeHouseAdDisplay() {
    return std::make_unique<HouseAdDisplay>();
}

} // namespace sidestreet::content
