// sidestreet-shaders DRIVER WINDOW_ALPHA_BITS
// Has the graphics driver translate the shaders of a new player's way from the launch screen to the city, on all but
// one core, and keep them in its cache on disk. The game starts it as it opens its window, and finds them there.
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/render/gl/warm_up.h"

namespace {

constexpr std::string_view kFirstDraws[] = {
#include "apps/shaders/first_draws.inc"
};

} // namespace

int main(int argc, char** argv) {
    using namespace sidestreet;
    if (argc != 3) {
        fmt::print(stderr, "Usage: sidestreet-shaders DRIVER WINDOW_ALPHA_BITS\n");
        return 2;
    }
    std::vector<gl::DrawRecipe> recipes;
    for (const std::string_view line : kFirstDraws) {
        if (std::optional<gl::DrawRecipe> recipe = gl::DrawRecipe::FromText(line))
            recipes.push_back(std::move(*recipe));
    }
    gl::ShaderWarmUp(std::move(recipes), {argv[1], std::atoi(argv[2])}).Wait();
}
