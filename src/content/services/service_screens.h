#pragma once

#include <memory>

namespace sidestreet {
class Node;
class RateUsWindow;
namespace platform {
class AdDisplay;
class StoreSheet;
} // namespace platform
} // namespace sidestreet

// What the outside services show. The first two draw on canvases of their own, which outlast the scenes.
namespace sidestreet::content {

namespace service_layers {
inline constexpr int kAdPanels = 800;
inline constexpr int kStoreSheet = 900;
inline constexpr int kFullScreenAd = 1000;
inline constexpr int kSaveNotice = 1100;
} // namespace service_layers

std::unique_ptr<platform::AdDisplay> MakeHouseAdDisplay();
std::unique_ptr<platform::StoreSheet> MakeStoreSheet();

/// Starts hidden.
RateUsWindow& BuildRateUsWindow(Node& parent);

/// A notice at the top of the screen that shows, in every scene, while the save file cannot be written. Once a process.
void AddSaveNotice();

} // namespace sidestreet::content
