/*
 * Collects triangles into shared vertex and index arrays and groups them into batches of equal
 * state. Quads, rectangles and lines all end in AddTriangles(), which extends the last batch or
 * opens a new one, so drawing order is kept.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace sidestreet {
namespace {

// The unit normal on the left of the way: from (0, 0) to (2, 0) it is (0, 1). Coinciding points
// give zero instead of a division by zero.
Vec2 LeftOf(Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    return length > 0.0f ? Vec2{from.y - to.y, to.x - from.x} / length : Vec2{0.0f};
}

} // namespace

void DrawList::Reset(Vec2 size) {
    size_ = size;
    state_ = {};
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::AddTriangles(const TextureRef& texture, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    if (state_.texture != texture) state_.texture = texture;
    if (batches_.empty() || batches_.back().state != state_)
        batches_.push_back({state_, static_cast<std::uint32_t>(indices_.size()), 0});
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are rebased to the shared array: with 4 vertices already there, index 2 becomes 6.
    for (const std::uint32_t index : indices) indices_.push_back(base + index);
    batches_.back().index_count += static_cast<std::uint32_t>(indices.size());
}

void DrawList::AddQuad(const TextureRef& texture, const std::array<DrawVertex, 4>& corners) {
    static constexpr std::uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, kIndices);
}

void DrawList::AddRectangle(const TextureRef& texture, const Area& place, const Area& uv, const Color& color) {
    const auto corner = [&](float x, float y) { return DrawVertex{place.At({x, y}), uv.At({x, y}), color}; };
    AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::AddLine(std::span<const Vec2> points, float width, const Color& color) {
    if (points.size() < 2) return;
    // Four vertices across: the outer two are clear, and fade the edges over one unit.
    const float core = std::max(width * 0.5f - 0.5f, 0.0f);
    // A width of 3 gives -2, -1, 1, 2, so each fade is centred on the true edge at 1.5.
    const float offsets[] = {-core - 1.0f, -core, core, core + 1.0f};
    const Color clear = color.WithAlpha(0.0f);
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const Vec2 before = i > 0 ? LeftOf(points[i - 1], points[i]) : LeftOf(points[0], points[1]);
        const Vec2 after = i + 1 < points.size() ? LeftOf(points[i], points[i + 1]) : before;
        // Lengthens the normal at a bend to keep the width: 1 on a straight, about 1.41 at a right
        // angle. The floor of 0.5 limits it to 2, so sharp turns grow no long spikes.
        const Vec2 mitre = (before + after) / std::max(1.0f + glm::dot(before, after), 0.5f);
        for (std::uint32_t lane = 0; lane < 4; ++lane) {
            vertices.push_back({points[i] + mitre * offsets[lane], Vec2{0.0f}, lane % 3 == 0 ? clear : color});
            // Joins this vertex and its neighbour to the same pair at the previous point: v = 5
            // gives the triangles 0, 1, 5 and 0, 5, 4.
            if (const std::uint32_t v = i * 4 + lane; i > 0 && lane > 0)
                indices.insert(indices.end(), {v - 5, v - 4, v, v - 5, v, v - 1});
        }
    }
    AddTriangles(nullptr, vertices, indices);
}

} // namespace sidestreet
