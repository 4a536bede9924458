#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/common/prize.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// Lists what can be won for the car on display, and hands out what was won. A prize goes whole to one car of the
/// player's own: the one that its keys name, or else the selected one.
class PrizeDesk {
public:
    explicit PrizeDesk(Menu& menu) : menu_(menu) {}

    /// What a box of this type can hold.
    std::vector<Prize> GetPrizes(BoxType boxType) const;
    /// Draws the calendar's special prizes.
    void LoadPrizes();
    void Win_Prize(const Prize& prize);
    /// Grants what a box opening cut short by a quit still owed.
    void GrantOwedBoxPrizes();

    IconsToMisteryBox iconsToMisteryBox; // set by the scene
    std::vector<Prize> prize_list;       // what the calendar's prizes were drawn from

private:
    /// The display car's name, or the selected car's while the market shows one that is not the player's.
    std::string Recipient() const;
    void ListBodyParts(std::vector<Prize>& prizes) const;
    void ListStages(std::vector<Prize>& prizes, std::initializer_list<int> stages) const;
    void ListRims(std::vector<Prize>& prizes) const;
    void ListCars(std::vector<Prize>& prizes) const;
    void Grant(const Prize& prize);
    void GrantStage(const CarKeys& car, const Prize& prize);

    Menu& menu_;
};

} // namespace sidestreet
