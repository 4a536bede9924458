/*
 * Shows a rating prompt while the stored flag is 0 and sends a like to the in-app review client,
 * or to the store page when no client could be made. Dislike and close only hide the window, so a
 * later `Show` brings it back. The flag is set after a launch that reports success, or straight
 * after the store page is requested.
 */
#include "game/services/rate_us_window.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "game/services/answer.h"
#include "platform/platform.h"
#include "platform/prefs/preferences.h"

namespace sidestreet {

using platform::Platform;
using platform::Preferences;

void RateUsWindow::OnCreate() {
    try {
        // A throw leaves `_reviewManager` null, which is what sends `OnLikeClicked` to the store
        // page; the buttons are still wired.
        _reviewManager = Platform::Current().review->CreateClient();
    } catch (const std::exception& error) {
        Log::Warning("In-app review unavailable: {}", error.what());
    }
    likeButton->clicked.Add(*this, [this] { OnLikeClicked(); });
    dislikeButton->clicked.Add(*this, [this] { Close(); });
    closeButton->clicked.Add(*this, [this] { Close(); });
}

void RateUsWindow::Show() {
    if (Preferences::Current().GetInt(RatedKey, 0) == 0) node().SetActive(true);
}

void RateUsWindow::Close() {
    node().SetActive(false);
}

void RateUsWindow::OnLikeClicked() {
    if (_reviewManager) {
        Start(RequestAndLaunchReview());
    } else {
        OpenStoreListing();
    }
}

// The player has answered, whether or not anything on the device shows the page: the window does not ask again.
void RateUsWindow::OpenStoreListing() {
    Platform::Current().review->OpenStorePage("market://details?id=" + std::string(Device::kIdentifier));
    MarkRatedAndClose();
}

Routine RateUsWindow::RequestAndLaunchReview() {
    // The reply arrives through the receiver; the routine looks for it once a frame instead of
    // blocking.
    const Answer<std::optional<platform::ReviewToken>> token;
    _reviewManager->RequestFlow(token.Receiver());
    while (!token) co_await NextFrame{};
    _playReviewInfo = *token;
    if (!_playReviewInfo) co_return;

    const Answer<bool> launched;
    _reviewManager->LaunchFlow(*_playReviewInfo, launched.Receiver());
    while (!launched) co_await NextFrame{};
    _playReviewInfo.reset();
    if (*launched) MarkRatedAndClose();
}

void RateUsWindow::MarkRatedAndClose() {
    Preferences::Current().SetInt(RatedKey, 1);
    Preferences::Current().Save();
    Close();
}

} // namespace sidestreet
