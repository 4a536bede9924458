#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/objects.h"

namespace sidestreet::gl {

class Program;

/// What a driver's shader translator sees of one draw: the program, the kind of target, the fixed-function state and
/// the kinds of texture sampled. It is read back from the context, written as one line of text, and made again in
/// another context, so that a translation can be made there ahead of the draw that needs it.
struct DrawRecipe {
    enum class Feed { kNone, kMemory, kBuffer }; // no vertices; indexed, from memory or from a buffer

    struct Input {
        GLint location = 0;
        GLint size = 0;
        GLint type = 0;
        GLint normalized = 0;
        GLint offset = 0; // from the first input's
    };
    struct Sampled {
        GLint unit = 0;
        GLint width = 0; // 0: no texture
        GLint height = 0;
        GLint levels = 0;
        GLint min_filter = 0;
        GLint mag_filter = 0;
        GLint wrap_s = 0;
        GLint wrap_t = 0;
        GLint base_level = 0;
        GLint max_level = 0;
    };

    static constexpr GLenum kFeatures[] = {GL_DITHER, GL_STENCIL_TEST, GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_COVERAGE,
                                           GL_SAMPLE_MASK};

    /// The draw that `program`, in use, is about to make. Targets are all of one colour format, so it is left out.
    static DrawRecipe OfNextDraw(const Program& program, Feed feed);
    /// Nothing for a line that is not one.
    static std::optional<DrawRecipe> FromText(std::string_view line);
    std::string ToText() const;

    std::string program; // the name of its set
    std::string defines;
    GLint to_window = 0;
    GLint samples = 0;
    GLint depth = 0;
    GLint blend = 0;
    GLint blend_src_rgb = 0;
    GLint blend_dst_rgb = 0;
    GLint blend_src_alpha = 0;
    GLint blend_dst_alpha = 0;
    GLint blend_equation_rgb = 0;
    GLint blend_equation_alpha = 0;
    GLint depth_test = 0;
    GLint depth_func = 0;
    GLint depth_write = 0;
    GLint cull = 0;
    GLint cull_mode = 0;
    GLint front_face = 0;
    GLint polygon_offset = 0;
    GLint scissor = 0;
    GLint color_mask = 0; // a bit for each channel
    GLint features = 0;   // a bit for each of `kFeatures` that is enabled
    Feed feed = Feed::kNone;
    GLint stride = 0;
    std::vector<Input> inputs;
    std::vector<Sampled> samplers; // in the order of `Program::SamplerLocations`

private:
    /// Calls `visit` on every number, in the order of the text, until it returns false; a list is its length and then
    /// its items. Returns whether it went through all.
    template <class Visit>
    bool ForEachNumber(Visit&& visit);
};

} // namespace sidestreet::gl
