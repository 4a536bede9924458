#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/review/review.h"

namespace sidestreet {

namespace ui {
class Button;
}

/// Asks the player to rate the game, at every `Show` until they have. It sits on the window's own node.
class RateUsWindow : public Component {
public:
    static constexpr std::string_view RatedKey = "rate_us_pressed";

    void Show();
    void Close();
    /// The in-app review where there is one, else the store page.
    void OnLikeClicked();
    void OpenStoreListing();
    /// A failure leaves the window open, to try again.
    Routine RequestAndLaunchReview();

    void OnCreate() override;

    Handle<ui::Button> likeButton;
    Handle<ui::Button> dislikeButton;
    Handle<ui::Button> closeButton;

private:
    void MarkRatedAndClose();

    std::unique_ptr<platform::ReviewClient> _reviewManager;
    std::optional<platform::ReviewToken> _playReviewInfo;
};

} // namespace sidestreet
