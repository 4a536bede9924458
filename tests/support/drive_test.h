#pragma once

#include "game/car/car.h"
#include "game/drive/gameplay_ui.h"
#include "support/game_test.h"

namespace sidestreet {

/// A drive in the real city, in the first car, for a player who has seen the tutorial.
class DriveTest : public GameTest {
protected:
    /// Starts the game afresh on that platform, with the car in the save. More may be saved before `StartDrive`.
    void Prepare(Os os = Os::kLinux);
    /// Launches, goes on from the garage to the city, and lets the car settle.
    void StartDrive();

    static Gameplay_UI& hud();
    static Car& car() { return *hud().car; }
    static Node& camera();

    void HoldKey(Key key, double seconds);
};

} // namespace sidestreet
