#pragma once

#include "apps/app/options.h"
#include "engine/engine.h"
#include "game/services/game_services.h"
#include "platform/platform.h"

namespace sidestreet {

/// One whole game: the engine, the outside services, and the state behind every static facade.
class App {
public:
    /// Throws, with a message for the player, when the data folder cannot be used.
    explicit App(const Options& options);
    ~App(); // quits, if that is still to be done

    /// Quits in the ordinary way: the scenes end and the progress is saved. False when it could not all be saved.
    bool Quit();

    /// Starts the launch scene, which leads on to the garage.
    void Launch();
    /// Runs frames that take no time, in which the services answer one after another. Run before the first picture,
    /// they overlap the launch screen's wait with that picture, which is slow to draw.
    void StartServices();

    Engine engine;
    platform::Platform platform; // a test may swap its services before `Launch`
    GameServices services;

private:
    bool quit_ = false;
};

} // namespace sidestreet
