#pragma once

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "apps/driver/driver.h"
#include "support/temp_folder.h"

namespace sidestreet {

/// A fresh game on a save of its own. It fails if a callback has thrown.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Quits and starts again on the same save, with `options` as they now are.
    void Restart();

    /// Closes the ad that is on screen, after watching it through; false when there is none.
    bool CloseAd();
    /// Runs until the scene stands with no ad over it.
    void AwaitScene(std::string_view name);

    TempFolder folder;
    Options options;
    std::unique_ptr<Driver> game;

private:
    void Quit();
};

} // namespace sidestreet
