/*
 * Serves computers by throwing when an in-app client is asked for and handing store addresses to
 * the system, with a warning when nothing opens them.
 */
#include "platform/review/review.h"

#include <stdexcept>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace sidestreet::platform {

std::unique_ptr<ReviewClient> DesktopReview::CreateClient() {
    throw std::runtime_error("this platform has no store app");
}

void DesktopReview::OpenStorePage(const std::string& address) {
    Log::Info("Opening {}", address);
    if (!Device::Current().open_url(address)) Log::Warning("Nothing on this device opens {}", address);
}

} // namespace sidestreet::platform
