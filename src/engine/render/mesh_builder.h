#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/area.h"
#include "engine/render/mesh.h"

namespace sidestreet {

/// Faces of a box, to be or-ed together. Leave out those that nobody can see: triangles are what drawing costs.
enum BoxFaces : unsigned {
    kLeftFace = 1,   // -x
    kRightFace = 2,  // +x
    kBottomFace = 4, // -y
    kTopFace = 8,    // +y
    kBackFace = 16,  // -z
    kFrontFace = 32, // +z
    kSideFaces = kLeftFace | kRightFace | kBackFace | kFrontFace,
    kStandingFaces = kSideFaces | kTopFace,
    kAllFaces = kStandingFaces | kBottomFace,
};

struct LoftOptions {
    bool closed = true;           // each ring joins its last point to its first
    bool caps = false;            // the first and the last ring are filled; closed rings only
    float crease_degrees = 45.0f; // as for `WithNormals`
};

/// Collects shapes into one mesh. Each shape takes the builder's transform, colour, uv area and submesh as they stand
/// when it is added. A mirroring transform is safe: the faces still point outward.
class MeshBuilder {
public:
    MeshBuilder& SetColor(const Color& color);
    MeshBuilder& SetSubmesh(int submesh);
    /// The part of the texture that a shape's own uvs, 0 to 1, are mapped to: an atlas cell, or a number of repeats.
    MeshBuilder& SetUvArea(const Area& area);
    MeshBuilder& SetTransform(const Mat4& transform);
    /// Adds a transform inside the present one, until the matching `Pop`.
    MeshBuilder& Push(const Mat4& transform);
    MeshBuilder& Push(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1.0f});
    MeshBuilder& Pop();
    /// Runs `add` twice, the second time mirrored across x = 0.
    void BothSides(const std::function<void()>& add);

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2{0.0f});
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, const Color& color);
    /// Corners clockwise seen from the front, as in all that follows.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// The corners as seen from the front; the texture stands upright on them.
    void Quad(Vec3 bottom_left, Vec3 top_left, Vec3 top_right, Vec3 bottom_right);
    /// A level rectangle that faces up; `size` is along x and z, and so are u and v.
    void Floor(Vec3 center, Vec2 size);
    /// A flat outline, convex or not and in either order, facing the side that `outward` points to.
    void Polygon(const std::vector<Vec3>& outline, Vec3 outward);
    /// Every face shows the whole uv area, upright on the sides.
    void Box(Vec3 center, Vec3 size, unsigned faces = kAllFaces);
    /// A box with its edges cut back by `bevel`, which catch the light: 44 triangles.
    void BevelledBox(Vec3 center, Vec3 size, float bevel);
    /// A smooth cylinder or cone between two points.
    void Cylinder(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides, bool caps = true);
    void Ellipsoid(Vec3 center, Vec3 radii, int sides, int rings);
    /// A round pipe through the points.
    void Tube(const std::vector<Vec3>& path, float radius, int sides);
    /// Turns a profile of (radius, y) points about the y axis. A profile that climbs faces away from the axis, one that
    /// runs toward the axis faces up. u goes round, v along the profile.
    void Lathe(const std::vector<Vec2>& profile, int sides, float crease_degrees = 40.0f);
    /// Skins rings of equal point counts. Seen from the front, with the next ring above, a ring runs left to right;
    /// so do u and v. Closed rings may run either way: they always face outward.
    void Loft(const std::vector<std::vector<Vec3>>& rings, const LoftOptions& options = {});
    /// Raises an (x, z) outline, in either order, into a prism. u runs round the walls, v up.
    void Extrude(const std::vector<Vec2>& outline, float bottom, float top, unsigned faces = kStandingFaces);
    /// Adds a mesh, tinted by the colour, with its own uvs. Its submesh i joins submesh (the present one + i).
    void Append(const Mesh& mesh);
    /// The same, with all of it joining the present submesh.
    void AppendMerged(const Mesh& mesh);

    /// Take this before adding shapes to `Edit` them afterwards.
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices_.size()); }
    int TriangleCount() const;
    /// Visits the vertices from `first` on, already transformed: to bake shading, project uvs or bend a shape.
    void Edit(std::uint32_t first, const std::function<void(Vertex&)>& edit);

    /// The mesh so far, for further work such as `WithNormals`.
    Mesh ToMesh() const;
    MeshRef Build() const { return Share(ToMesh()); }

private:
    void AppendRuns(const Mesh& mesh, bool keep_submeshes, bool map_uvs);

    std::vector<Vertex> vertices_;
    std::vector<std::vector<std::uint32_t>> indices_{1}; // by submesh
    std::vector<Mat4> outer_transforms_;
    Mat4 transform_{1.0f};
    glm::mat3 normal_transform_{1.0f};
    bool mirrored_ = false;
    Color color_ = kWhite;
    Area uv_area_;
    int submesh_ = 0;
};

} // namespace sidestreet
