#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/driver_model.h"
#include "engine/render/gl/draw_recipe.h"

namespace sidestreet::gl {

/// Makes draws like the `recipes` in windowless contexts, on threads of their own, so that the driver translates
/// their shaders ahead of the game that needs them. A software rasteriser translates a shader for every kind of draw,
/// at tens of milliseconds each, at the first draw of that kind, and keeps what it translated on disk, where another
/// process finds it.
class ShaderWarmUp {
public:
    /// In the order they will be needed, for a game whose context is like `model`. Does nothing where the driver
    /// cannot make a windowless context like it.
    ShaderWarmUp(std::vector<DrawRecipe> recipes, DriverModel model);
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;
    /// Waits for the draw in hand on each thread.
    ~ShaderWarmUp();

    /// Returns once every thread has ended.
    void Wait();

private:
    void Run(std::size_t first, std::size_t step);

    std::vector<DrawRecipe> recipes_;
    DriverModel model_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> running_{0};
    std::vector<std::thread> threads_;
};

} // namespace sidestreet::gl
