#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/post_process.h"
#include "engine/scene/world.h"
#include "engine/ui/system.h"

namespace sidestreet {

struct EngineSettings {
    std::uint64_t seed = 1;
    /// Set for a run that must repeat exactly: the date starts here (see `Clock::LocalSeconds`) and follows the frames,
    /// and background work is waited for rather than run past.
    std::optional<std::int64_t> scripted_date;
};

/// Owns every system and runs them in order. It opens no window: drawing is the application's call.
class Engine : public Ambient<Engine> {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();

    void Frame(double real_seconds);
    /// Frames of a sixtieth of a second.
    void Run(double real_seconds);
    /// Tells the components, then the listeners, that the player is leaving or has looked away.
    void Pause();

    bool scripted() const { return scripted_; }

    // Where the services outside the engine take their turn.
    Event<> frame_began; // before any step
    Event<> frame_ended; // after every callback and routine
    Event<> paused;

    Device device;
    Clock clock;
    Random random;
    Input input;
    RenderSettings render_settings;
    Physics physics;
    Audio audio;
    World world;
    ui::System ui;

private:
    bool scripted_;
};

} // namespace sidestreet
