/*
 * Carries out a frame in a fixed order: clock and input first, then the world's opening and the
 * listeners, the physics steps the clock grants, the closing work, and sound last. Scripted mode
 * follows from whether a date was given.
 */
#include "engine/engine.h"

#include "engine/render/camera.h"

namespace sidestreet {

Engine::Engine(const EngineSettings& settings)
    : clock(settings.scripted_date), random(settings.seed), scripted_(settings.scripted_date.has_value()) {}

// The nodes go first, while every system they use still stands.
Engine::~Engine() {
    // The body runs before any member is destroyed; by declaration order alone, ui would go before
    // world.
    world.Clear();
}

void Engine::Frame(double real_seconds) {
    clock.BeginFrame(real_seconds);
    input.BeginFrame();
    world.BeginFrame(scripted_);
    world.SafelyRaise(frame_began);
    if (input.paused_this_frame()) Pause();
    ui.HandleInput();

    // A frame may take no step or several, as the clock decides.
    while (clock.TakeStep()) {
        world.Step([this] { physics.Step(); });
    }

    world.EndFrame();
    world.Safely([&] { ui.EndFrame(); });
    world.SafelyRaise(frame_ended);

    const Camera* camera = Camera::Main();
    // Runs last, so the camera's pose is the one this frame ended with; without a camera the
    // identity pose is used.
    audio.Update(static_cast<float>(real_seconds), camera ? camera->node().pose() : Pose{});
}

void Engine::Run(double real_seconds) {
    // Rounds to whole frames: 0.5 seconds gives 30.
    for (long frames = std::lround(real_seconds * 60); frames > 0; --frames) Frame(1.0 / 60);
}

void Engine::Pause() {
    world.PauseApplication();
    world.SafelyRaise(paused);
}

} // namespace sidestreet
