#pragma once

#include <initializer_list>

#include "game/car/car.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"
#include "support/game_test.h"

namespace sidestreet {

/// A game that is played in the garage, through its controls.
class GarageTest : public GameTest {
protected:
    /// Writes the save of a player past the tutorial, with these models in the first slots.
    static void Own(std::initializer_list<std::string_view> models, int bank = 100'000);
    /// Runs until the garage stands with no ad or popup over it.
    void EnterGarage();
    void ClosePopups();
    /// Taps each control in turn, once it can be reached.
    void Tap(std::initializer_list<std::string_view> controls);

    /// Takes the vinyl's handle, and leads it to a pixel. It is still held afterwards.
    void LeadHandleTo(Vec2 pixel);

    static Menu& menu();
    static Car& car() { return *menu().car; }
    static int Int(std::string_view key) { return SaveBridge::GetIntOP(key, -1); }
};

} // namespace sidestreet
