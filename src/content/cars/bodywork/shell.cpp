/*
 * Holds the basic operations on loose triangles: building them from polygons, grids and builder
 * meshes, and splitting, mirroring or turning them. Polygons and grids end in one helper that
 * drops slivers and winds each triangle to agree with its corners' normals. Normals must therefore
 * be set before faces are added, since they decide which side is the front.
 */
#include "content/cars/bodywork/shell.h"

#include <algorithm>
#include <utility>

#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

// Compared with the length of the cross product, so a triangle below 0.05 mm² is dropped.
constexpr float kLeastArea = 1e-7f; // m², doubled

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : fallback;
}

// Slivers go first, as their direction means nothing. A grid cell with two coinciding corners thus
// yields one triangle instead of two.
void AddTriangle(Shell& shell, const Corner& a, const Corner& b, const Corner& c, Facet facet) {
    facet.corners = {a, b, c};
    const Vec3 area = facet.AreaNormal();
    if (glm::length(area) < kLeastArea) return;
    if (glm::dot(area, a.normal + b.normal + c.normal) < 0) std::swap(facet.corners[1], facet.corners[2]);
    shell.push_back(facet);
}

} // namespace

// The mixed normal is not brought back to unit length: halfway between two perpendicular unit
// normals it measures about 0.71.
Corner Between(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t),
            glm::mix(a.shade, b.shade, t)};
}

Vec3 Facet::AreaNormal() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Vec3 Facet::Center() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

// `more` must not be `shell` itself, since a vector cannot insert a range of its own elements.
void Append(Shell& shell, const Shell& more) {
    shell.insert(shell.end(), more.begin(), more.end());
}

// The partition is stable, so both the facets that stay and those taken keep their order.
Shell Extract(Shell& shell, const std::function<bool(const Facet&)>& chosen) {
    const auto first = std::stable_partition(shell.begin(), shell.end(), std::not_fn(chosen));
    Shell taken(first, shell.end());
    shell.erase(first, shell.end());
    return taken;
}

Shell Refinished(Shell shell, const Finish& finish) {
    for (Facet& facet : shell) facet.finish = finish;
    return shell;
}

Shell Mirrored(Shell shell) {
    for (Facet& facet : shell) {
        // Negating x turns a triangle's winding round; the swap turns it back, so the area normal
        // still points outward.
        std::swap(facet.corners[1], facet.corners[2]);
        for (Corner& corner : facet.corners) {
            corner.position.x = -corner.position.x;
            corner.normal.x = -corner.normal.x;
            corner.uv.x = 1.0f - corner.uv.x;
        }
    }
    return shell;
}

Shell Reversed(Shell shell) {
    for (Facet& facet : shell) {
        std::swap(facet.corners[1], facet.corners[2]);
        for (Corner& corner : facet.corners) corner.normal = -corner.normal;
    }
    return shell;
}

// Fans out from the first corner, which is why the polygon must be convex. Fewer than three
// corners add nothing.
void AddPolygon(Shell& shell, const Row& corners, const Facet& like) {
    for (std::size_t i = 2; i < corners.size(); ++i) AddTriangle(shell, corners[0], corners[i - 1], corners[i], like);
}

void AddFlat(Shell& shell, const std::vector<Vec3>& points, Vec3 outward, const Facet& like) {
    // Summing over the whole fan gives a usable direction even when the first three points lie in
    // a line. With no area at all, `outward` itself becomes the normal and should be of unit
    // length.
    Vec3 area{0.0f};
    for (std::size_t i = 2; i < points.size(); ++i) {
        area += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    }
    const Vec3 normal = UnitOr(glm::dot(area, outward) < 0 ? -area : area, outward);
    Row corners = RowThrough(points);
    for (Corner& corner : corners) corner.normal = normal;
    AddPolygon(shell, corners, like);
}

Row RowThrough(const std::vector<Vec3>& points) {
    Row row;
    row.reserve(points.size());
    for (const Vec3& point : points) row.push_back({.position = point});
    return row;
}

// Takes the difference between the neighbours on either side; clamping makes it one-sided at the
// borders. The grid must not be empty, and its rows must be as long as the first. Where the
// neighbours coincide, the normal falls back to straight up.
void SmoothNormals(Grid& grid, float sign) {
    const int rows = static_cast<int>(grid.size());
    const int columns = static_cast<int>(grid[0].size());
    const auto at = [&](int row, int column) {
        return grid[std::clamp(row, 0, rows - 1)][std::clamp(column, 0, columns - 1)].position;
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 across = at(row, column + 1) - at(row, column - 1);
            const Vec3 along = at(row + 1, column) - at(row - 1, column);
            Vec3 normal = glm::cross(across, along) * sign;
            // The test is exact, so points on the centre line must have x of precisely 0.
            if (at(row, column).x == 0.0f) normal.x = 0.0f; // the halves meet without a seam
            grid[row][column].normal = UnitOr(normal, Vec3{0, 1, 0});
        }
    }
}

void AddGrid(Shell& shell, const Grid& grid, const Facet& like, const std::function<void(int, int, Facet&)>& style) {
    for (std::size_t row = 0; row + 1 < grid.size(); ++row) {
        for (std::size_t column = 0; column + 1 < grid[row].size(); ++column) {
            // A fresh copy for each cell keeps what `style` changes from leaking into the next
            // one; both triangles of the cell share it.
            Facet facet = like;
            if (style) style(static_cast<int>(row), static_cast<int>(column), facet);
            AddTriangle(shell, grid[row][column], grid[row][column + 1], grid[row + 1][column + 1], facet);
            AddTriangle(shell, grid[row][column], grid[row + 1][column + 1], grid[row + 1][column], facet);
        }
    }
}

// Every three indices become one facet: index 7 fills corner 1 of facet 2. The builder's winding
// is kept as it is, and shade stays at 1.
Shell Solid(const Finish& finish, const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder builder;
    build(builder);
    const Mesh mesh = builder.ToMesh();
    Shell shell(mesh.TriangleCount(), Facet{.finish = finish});
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const Vertex& vertex = mesh.vertices[mesh.indices[i]];
        shell[i / 3].corners[i % 3] = {vertex.position, vertex.normal, vertex.uv};
    }
    return shell;
}

} // namespace sidestreet::content::bodywork
