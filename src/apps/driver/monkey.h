#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "apps/driver/driver.h"
#include "engine/core/random.h"

namespace sidestreet {

/// A player with no plan: it taps whatever it can reach, drags, presses keys, moves the clock and restarts the game.
/// The seed in its options repeats everything but what happens in a room.
class Monkey {
public:
    explicit Monkey(Options options);

    /// Acts that many times. Throws, naming its last actions, as soon as something is wrong with the game or its save.
    void Play(int actions);

    /// Every control it has tapped, without its argument.
    const std::set<std::string>& tapped() const { return tapped_; }

private:
    void Act();
    void TapAControl();
    void Drag();
    void Pinch();
    void PressAKey();
    void MoveTheClock();
    void Restart();
    Vec2 AnyPoint();

    void CheckSoundness();
    /// Presses only what closes or goes back, until it stands where the garage begins.
    void FindTheWayOut();
    void Note(std::string action);
    [[noreturn]] void Fail(const std::string& problem) const;

    Options options_;
    Rng rng_;
    std::unique_ptr<Driver> driver_;
    std::set<Key> held_;
    std::deque<std::string> recent_;
    std::set<std::string> tapped_;
};

} // namespace sidestreet
