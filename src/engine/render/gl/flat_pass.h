/*
 * Declares the pass for flat triangles, whose `Draw` calls `Upload` once and then `Apply` before
 * each batch.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/program.h"

namespace sidestreet::gl {

/// Draws a `DrawList` over the bound target.
class FlatPass {
public:
    explicit FlatPass(Gpu& gpu);

    // Leaves blending and the scissor test off, unless the list is empty.
    void Draw(const DrawList& list, glm::ivec2 target_size);

private:
    void Upload(const DrawList& list);
    void Apply(const DrawState& state, Vec2 list_size, glm::ivec2 target_size);

    // Must outlive the pass.
    Gpu& gpu_;
    ProgramSet programs_;
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

} // namespace sidestreet::gl
