/*
 * Prepares triangle meshes for drawing: smooths normals, merges equal vertices, measures bounds
 * and cuts wide meshes into clusters. `WithNormals` returns a new mesh without clusters, and
 * `Share` is the last step, after which the mesh is constant and may have many owners. Both rely
 * on `Weld`, which renumbers vertices but keeps the order of the index list, so submesh runs stay
 * valid.
 */
#include "engine/render/mesh.h"

#include <meshoptimizer.h>
#include <algorithm>
#include <cmath>

namespace sidestreet {
namespace {

static_assert(sizeof(Vertex) == 36, "vertices are compared byte by byte, so they must hold no padding");

constexpr float kClusterWidth = 24.0f; // m

float Width(const Bounds& box) {
    return std::max(box.size().x, box.size().z);
}

// Only vertices alike in all 36 bytes merge, so a difference in normal, texture position or colour
// keeps them apart. Vertices that no index uses are dropped.
void Weld(Mesh& mesh) {
    if (mesh.indices.empty()) return;
    std::vector<unsigned> remap(mesh.vertices.size());
    std::vector<Vertex> welded(meshopt_generateVertexRemap(remap.data(), mesh.indices.data(), mesh.indices.size(),
                                                           mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex)));
    meshopt_remapVertexBuffer(welded.data(), mesh.vertices.data(), mesh.vertices.size(), sizeof(Vertex), remap.data());
    meshopt_remapIndexBuffer(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), remap.data());
    mesh.vertices = std::move(welded);
}

// Zero for a vector too short to have a direction, so a triangle without area adds nothing to a
// normal instead of spreading NaN.
Vec3 Direction(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : Vec3{0.0f};
}

/// For each entry of the index list, a number shared by all entries at the same place, to a tenth of a millimetre.
std::vector<unsigned> PlaceOfEachCorner(const Mesh& mesh) {
    std::vector<glm::ivec3> cells;
    cells.reserve(mesh.indices.size());
    // Whole numbers make nearby positions compare equal: 1.00001 and 1.00004 both become 10000.
    // They fit an `int` up to about 214 km from the origin.
    for (const std::uint32_t index : mesh.indices) cells.emplace_back(glm::round(mesh.vertices[index].position * 1e4f));
    std::vector<unsigned> places(cells.size());
    meshopt_generateVertexRemap(places.data(), nullptr, cells.size(), cells.data(), cells.size(), sizeof(glm::ivec3));
    return places;
}

/// Shapes are built one after another, so triangles that follow each other in the list are mostly neighbours.
std::vector<Cluster> Clusters(const Mesh& mesh) {
    std::vector<Cluster> clusters;
    for (std::size_t submesh = 0; submesh < mesh.submeshes.size(); ++submesh) {
        const auto [first, count] = mesh.submeshes[submesh];
        for (std::uint32_t index = first; index < first + count; index += 3) {
            Bounds triangle;
            for (int corner = 0; corner < 3; ++corner)
                triangle.Include(mesh.vertices[mesh.indices[index + corner]].position);
            // A submesh's first triangle always opens a cluster, so no cluster spans two submeshes
            // and `back()` has something to return.
            if (index != first) {
                Cluster& open = clusters.back();
                Bounds grown = open.bounds;
                grown.Include(triangle);
                // The 5% lets a cluster that is already too wide, such as one begun by a 100 m
                // triangle, still take in neighbours up to 105 m instead of leaving each in a
                // cluster of its own.
                if (Width(grown) <= std::max(kClusterWidth, Width(open.bounds) * 1.05f)) {
                    open.bounds = grown;
                    open.run.index_count += 3;
                    continue;
                }
            }
            clusters.push_back({{index, 3}, submesh, triangle});
        }
    }
    clusters.shrink_to_fit();
    return clusters;
}

} // namespace

void FitBounds(Mesh& mesh) {
    mesh.bounds = {};
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
}

Mesh WithNormals(const Mesh& mesh, float crease_degrees) {
    const std::size_t corner_count = mesh.indices.size();
    if (corner_count == 0) return mesh;
    const auto position = [&](std::size_t corner) { return mesh.vertices[mesh.indices[corner]].position; };
    const std::vector<unsigned> places = PlaceOfEachCorner(mesh);

    // A face counts by its angle at the corner, so the way a quad was cut in two does not show.
    std::vector<Vec3> face_normals(corner_count / 3);
    std::vector<float> angles(corner_count);
    std::vector<std::vector<std::size_t>> corners_at(*std::ranges::max_element(places) + 1);
    for (std::size_t corner = 0; corner < corner_count; ++corner) {
        const std::size_t first = corner - corner % 3;
        const Vec3 to_next = Direction(position(first + (corner + 1) % 3) - position(corner));
        const Vec3 to_previous = Direction(position(first + (corner + 2) % 3) - position(corner));
        if (corner == first) face_normals[corner / 3] = Direction(glm::cross(to_next, to_previous));
        // Rounding can push the product of two unit vectors just past 1, where `acos` gives NaN.
        angles[corner] = std::acos(std::clamp(glm::dot(to_next, to_previous), -1.0f, 1.0f));
        corners_at[places[corner]].push_back(corner);
    }

    // The slack keeps faces in one plane together at a crease of 0°, despite rounding.
    const float least_agreement = std::cos(glm::radians(crease_degrees)) - 1e-4f;
    Mesh result{.vertices = {}, .indices = {}, .submeshes = mesh.submeshes, .bounds = mesh.bounds};
    for (std::size_t corner = 0; corner < corner_count; ++corner) {
        Vec3 sum{0.0f};
        for (const std::size_t other : corners_at[places[corner]]) {
            // Compares with this corner's own face, not the running sum, so the order of the faces
            // doesn't decide which ones count.
            if (glm::dot(face_normals[other / 3], face_normals[corner / 3]) >= least_agreement)
                sum += face_normals[other / 3] * angles[other];
        }
        Vertex vertex = mesh.vertices[mesh.indices[corner]];
        if (const Vec3 normal = Direction(sum); normal != Vec3{0.0f}) vertex.normal = normal;
        // Every corner gets its own vertex, so the two sides of a hard edge can differ; `Weld`
        // then joins those that came out the same.
        result.vertices.push_back(vertex);
        result.indices.push_back(static_cast<std::uint32_t>(corner));
    }
    Weld(result);
    return result;
}

MeshRef Share(Mesh mesh) {
    if (mesh.submeshes.empty()) mesh.submeshes.push_back({0, static_cast<std::uint32_t>(mesh.indices.size())});
    // Welding numbers the vertices in order of first use, which is the order that the vertex cache wants.
    Weld(mesh);
    // Follows welding so that unused vertices don't stretch the bounds, and precedes the width
    // test, which reads them.
    FitBounds(mesh);
    mesh.clusters = Width(mesh.bounds) > kClusterWidth ? Clusters(mesh) : std::vector<Cluster>{};
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace sidestreet
