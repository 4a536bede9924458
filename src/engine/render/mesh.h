#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rgba8.h"

namespace sidestreet {

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f}; // (0, 0) is a texture's bottom left
    Rgba8 color;   // multiplies the material; the place for baked shading. See `Shading` for its alpha.
};

/// A run of `Mesh::indices`. Submesh i is drawn with material i of the renderer, and may be empty.
struct Submesh {
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

/// A run of neighbouring triangles within one submesh, which can be culled by itself.
struct Cluster {
    Submesh run;
    std::size_t submesh = 0;
    Bounds bounds;
};

/// Triangles that run clockwise seen from the front, so that cross(b - a, c - a) points outward. Backs are not drawn.
/// A mesh must not change once it is shared: the renderer keeps a copy of it for as long as it lives.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;
    Bounds bounds{};
    std::vector<Cluster> clusters; // `Share` divides a mesh that is larger than a building

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

using MeshRef = std::shared_ptr<const Mesh>;

/// Sets `bounds` from the vertices.
void FitBounds(Mesh& mesh);

/// Replaces the normals: faces that meet at less than `crease_degrees` blend, sharper edges stay crisp, and 0 makes
/// every face flat. Faces meet wherever their corners share a position, whatever their colours, uvs and submeshes.
Mesh WithNormals(const Mesh& mesh, float crease_degrees);

/// Merges equal vertices, fits the bounds and freezes the result. Triangles keep their order.
MeshRef Share(Mesh mesh);

} // namespace sidestreet
