#pragma once

#include <string_view>

namespace sidestreet::gl {

// One text for both stages of a set of programs, told apart by VERTEX, each beside the pass that draws with it.
extern const char* const kFlatShader;
extern const char* const kPostShader;
extern const char* const kSkyShader;
extern const char* const kSurfaceShader;

/// The source that a `ProgramSet` and a `DrawRecipe` call by that name; null for a name that none has.
const char* ShaderSource(std::string_view name);

} // namespace sidestreet::gl
