/*
 * Looks a shader text up by name in a small fixed table; a new text needs an entry here before
 * `ProgramSet` can find it.
 */
#include "engine/render/gl/shader_sources.h"

#include <utility>

namespace sidestreet::gl {

const char* ShaderSource(std::string_view name) {
    static const std::pair<std::string_view, const char*> kByName[] = {
        {"flat", kFlatShader},
        {"post", kPostShader},
        {"sky", kSkyShader},
        {"surface", kSurfaceShader},
    };
    for (const auto& [known, source] : kByName) {
        if (known == name) return source;
    }
    return nullptr;
}

} // namespace sidestreet::gl
