#pragma once

#include "engine/core/handle.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// The whistle, the rush of full boost and the blow-off valve. As with the engine, the sounds hold the state.
class Turbocharger {
public:
    void Create(Node& car);
    void Step(Car& car);
    /// Blows off once for each lift of the throttle.
    void BOV(Car& car);
    void OnShiftUp(Car& car);
    void Silence();

    /// From 0 to 0.5; it adds to the drive.
    float boost() const;

    bool Turbo = false; // one is fitted
    Handle<AudioSource> FullBoostSound, FullBoostBOVSound;

    bool BOV_played = false;
    Handle<AudioSource> TurboSound, BOVSound;
};

} // namespace sidestreet
