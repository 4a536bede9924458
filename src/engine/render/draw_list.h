#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/area.h"
#include "engine/render/rgba8.h"
#include "engine/render/texture.h"

namespace sidestreet {

struct DrawVertex {
    Vec2 position{0.0f}; // in the list's units, from the bottom left
    Vec2 uv{0.0f};
    Rgba8 color{};

    bool operator==(const DrawVertex&) const = default;
};

/// Lets drawing through only where a sprite is opaque. The sprite covers the parallelogram that the two edges span
/// from its bottom left corner; nothing shows outside it.
struct DrawMask {
    TextureRef texture{};
    Area uv{};
    Vec2 origin{0.0f};
    Vec2 bottom_edge{1.0f, 0.0f};
    Vec2 left_edge{0.0f, 1.0f};

    bool operator==(const DrawMask&) const = default;
};

/// What a run of triangles shares.
struct DrawState {
    TextureRef texture{}; // none draws plain colour
    std::optional<Area> clip{};
    std::optional<DrawMask> mask{};

    bool operator==(const DrawState&) const = default;
};

/// Flat, alpha-blended triangles in drawing order, wound either way: the UI, or a picture for a render texture.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t first_index = 0;
        std::uint32_t index_count = 0;

        bool operator==(const Batch&) const = default;
    };

    /// The rectangle from (0, 0) to `size` is stretched over the whole target.
    explicit DrawList(Vec2 size = Vec2{1.0f}) : size_(size) {}
    /// Empties the list but keeps its memory.
    void Reset(Vec2 size);

    /// Both hold for whatever is added from now on.
    void SetClip(const std::optional<Area>& clip) { state_.clip = clip; }
    void SetMask(const std::optional<DrawMask>& mask) { state_.mask = mask; }

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const TextureRef& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// The corners in order round the quad.
    void AddQuad(const TextureRef& texture, const std::array<DrawVertex, 4>& corners);
    void AddRectangle(const TextureRef& texture, const Area& place, const Area& uv, const Color& color);
    /// A polyline with soft edges.
    void AddLine(std::span<const Vec2> points, float width, const Color& color);

    Vec2 Size() const { return size_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    bool operator==(const DrawList&) const = default;

private:
    Vec2 size_;
    DrawState state_;
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
};

} // namespace sidestreet
