/*
 * Draws a list of flat triangles, optionally textured, masked and clipped, blended over whatever
 * the bound target holds. `Draw` uploads the whole list once; then, for each batch in order,
 * `Apply` picks the shader variant, binds the textures and sets the scissor, and the batch's run
 * of indices is drawn. Positions are in the list's own units, which the shader and `Clip` each
 * scale to the target.
 */
#include "engine/render/gl/flat_pass.h"

#include <cstddef>

#include "engine/render/gl/shader_sources.h"

namespace sidestreet::gl {

// Holds both stages, with `VERTEX` choosing between them. In a list 800 by 600, the position (200,
// 300) lands at (-0.5, 0). A fragment outside the mask is multiplied by 0: at 1.2 across, the
// distance from the middle is 0.7, more than 0.5.
const char* const kFlatShader = R"glsl(
varying vec4 v_color;
varying vec2 v_uv;
varying vec2 v_in_mask; // 0 to 1 across the mask

#ifdef VERTEX
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_size;
uniform mat3 u_to_mask;

void main() {
    gl_Position = vec4(a_position / u_size * 2.0 - 1.0, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_uv = a_uv;
    v_in_mask = (u_to_mask * vec3(a_position, 1.0)).xy;
}
#else
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform vec4 u_mask_uv; // corner, size
out vec4 o_color;

void main() {
    o_color = v_color;
#ifdef TEXTURED
    o_color *= texture(u_texture, v_uv, -0.4); // errs toward the sharper level
#endif
#ifdef MASKED
    vec2 inside = step(abs(v_in_mask - 0.5), vec2(0.5));
    o_color *= inside.x * inside.y;
#endif
#ifdef MASK_TEXTURED
    o_color *= texture(u_mask, u_mask_uv.xy + v_in_mask * u_mask_uv.zw).a;
#endif
}
#endif
)glsl";

namespace {

void Clip(const std::optional<Area>& clip, Vec2 pixels_per_unit, glm::ivec2 target_size) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Rounds each edge by itself, so that areas sharing an edge meet without gap or overlap. At 2
    // pixels per unit, 10.3 to 20 becomes 21 to 40, a width of 19. An area wholly off the target
    // shrinks to nothing.
    const auto pixel = [&](Vec2 point) {
        return glm::ivec2{glm::clamp(glm::round(point * pixels_per_unit), Vec2{0.0f}, Vec2{target_size})};
    };
    const glm::ivec2 corner = pixel(clip->min), size = glm::max(pixel(clip->max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

FlatPass::FlatPass(Gpu& gpu) : gpu_(gpu), programs_("flat") {}

void FlatPass::Draw(const DrawList& list, glm::ivec2 target_size) {
    if (list.Batches().empty()) return;
    Upload(list);
    glEnable(GL_BLEND);
    // The shader has already multiplied colour by alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.Batches()) {
        Apply(batch.state, list.Size(), target_size);
        gpu_.DrawIndexed(batch.first_index, batch.index_count);
    }
    // A scissor left on would crop the draws and clears that follow.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void FlatPass::Upload(const DrawList& list) {
    constexpr GLsizei kStride = sizeof(DrawVertex);
    // Bound before the index buffer, since the vertex array remembers that binding. It has to stay
    // bound until the last batch is drawn.
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.Vertices()) * kStride, list.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(list.Indices()) * sizeof(std::uint32_t), list.Indices().data(),
                 GL_STREAM_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(DrawVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(DrawVertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, BufferOffset(offsetof(DrawVertex, color)));
    for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

void FlatPass::Apply(const DrawState& state, Vec2 list_size, glm::ivec2 target_size) {
    // The words are always put together in the same order, so equal states ask for the same
    // variant.
    std::string defines = state.texture ? "TEXTURED " : "";
    if (state.mask) defines += state.mask->texture ? "MASKED MASK_TEXTURED " : "MASKED ";
    Program& program = programs_.Use(defines);
    program.Set("u_size", list_size);
    if (state.texture) gpu_.Bind(0, state.texture);
    if (const std::optional<DrawMask>& mask = state.mask) {
        // Its columns take mask coordinates to list units, and the inverse goes the other way.
        // With the origin at (100, 50) and edges (200, 0) and (0, 80), the point (200, 90) comes
        // out as (0.5, 0.5). Edges that are parallel or of no length have no inverse.
        const glm::mat3 from_mask{Vec3{mask->bottom_edge, 0.0f}, Vec3{mask->left_edge, 0.0f}, Vec3{mask->origin, 1.0f}};
        program.Set("u_to_mask", glm::inverse(from_mask));
        program.Set("u_mask_uv", Vec4{mask->uv.min, mask->uv.Size()});
        program.Set("u_mask", 1);
        if (mask->texture) gpu_.Bind(1, mask->texture);
    }
    Clip(state.clip, Vec2{target_size} / list_size, target_size);
}

} // namespace sidestreet::gl
