#pragma once

#include "content/art/showpieces.h"
#include "game/garage/menu.h"

namespace sidestreet::content {

/// Where the economy's pieces hang on the garage's canvas.
struct EconomyMounts {
    Node& wallet;  // a row with room for the fuel counter
    Node& entries; // a column of buttons on the main screen
    Node& popups;  // covers the screen
};

/// The shop and all that offers a reward. Call it after the menu has been added, so that the popups start after it.
void BuildEconomy(Menu& menu, const EconomyMounts& mounts);

// Its pieces.

inline constexpr Vec2 kEntrySize{72, 72};

void AddShopPanel(Node& parent, Menu& menu);
void AddBoxOpening(Node& parent, Menu& menu);
void AddBoxShowcase(const EconomyMounts& mounts);
void AddCalendar(const EconomyMounts& mounts);
void AddFuel(const EconomyMounts& mounts, Menu& menu);
void AddCarSale(const EconomyMounts& mounts, Menu& menu);
void AddEarningsPopup(Node& parent, Menu& menu);

} // namespace sidestreet::content
