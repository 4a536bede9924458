#pragma once

#include "content/garage/screens/parts.h"

// Each builds one piece of the garage's canvas, and binds it to the menu.
namespace sidestreet::content {

/// Darkens the top edge, so that type reads over any wall.
void AddShade(Node& canvas);
/// The coins at the top right of every screen. Returns their row, which has room for one more readout.
Node& AddWallet(Node& canvas, Menu& menu);
void AddHintBanner(Node& canvas, Menu& menu);

/// Its child "entries" is a column down the right edge, for buttons of 72 by 72.
void AddMainScreen(Node& canvas, Menu& menu);
void AddSettingsScreen(Node& canvas, Menu& menu);
void AddLobbyScreen(Node& canvas, Menu& menu);
void AddCarScreen(Node& canvas, Menu& menu);
void AddPlayMenu(Node& canvas, Menu& menu, Levels::MenuLevelController& ladder);
void AddLadderScreen(Node& canvas, Levels::MenuLevelController& ladder);

void AddTuningHub(Node& canvas, Menu& menu);
void AddBodyList(Node& canvas, Menu& menu);
void AddPartCarousel(Node& canvas, Menu& menu);
void AddFitmentScreen(Node& canvas, Menu& menu);
void AddPerformanceScreen(Node& canvas, Menu& menu);
void AddPaintScreen(Node& canvas, Menu& menu);
void AddLiveryScreen(Node& canvas, Menu& menu);

} // namespace sidestreet::content
