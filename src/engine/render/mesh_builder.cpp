/*
 * Gathers shapes into one vertex list and one index list per submesh. Vertices go through
 * AddVertex, which applies the transform and uv area of that moment, and triangles through
 * AddTriangle, which files them under the present submesh. A setter therefore affects what is
 * added later and nothing before it. ToMesh lays the index lists end to end.
 */
#include "engine/render/mesh_builder.h"

namespace sidestreet {

MeshBuilder& MeshBuilder::SetColor(const Color& color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::SetSubmesh(int submesh) {
    submesh_ = submesh;
    // Submesh numbers that were skipped get empty lists, so that list i still becomes submesh i.
    if (static_cast<int>(indices_.size()) <= submesh) indices_.resize(submesh + 1);
    return *this;
}

MeshBuilder& MeshBuilder::SetUvArea(const Area& area) {
    uv_area_ = area;
    return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const Mat4& transform) {
    transform_ = transform;
    const glm::mat3 linear{transform};
    // The inverse transpose keeps normals square to their faces under uneven scale: doubling x
    // turns (1, 1, 0) into (0.5, 1, 0), which AddVertex then normalises.
    normal_transform_ = glm::transpose(glm::inverse(linear));
    mirrored_ = glm::determinant(linear) < 0.0f;
    return *this;
}

MeshBuilder& MeshBuilder::Push(const Mat4& transform) {
    outer_transforms_.push_back(transform_);
    return SetTransform(transform_ * transform);
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Quat rotation, Vec3 scale) {
    return Push(Compose(position, rotation, scale));
}

MeshBuilder& MeshBuilder::Pop() {
    // With nothing pushed, size() - 1 wraps round and at() throws before any state has changed.
    SetTransform(outer_transforms_.at(outer_transforms_.size() - 1));
    outer_transforms_.pop_back();
    return *this;
}

void MeshBuilder::BothSides(const std::function<void()>& add) {
    add();
    Push(Vec3{}, Quat{}, {-1.0f, 1.0f, 1.0f});
    add();
    Pop();
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    return AddVertex(position, normal, uv, color_);
}

std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, const Color& color) {
    const Vec3 turned = normal_transform_ * normal;
    // A triangle without area has a zero normal, which becomes straight up instead of being
    // divided by zero.
    const float length = glm::length(turned);
    vertices_.push_back({Vec3{transform_ * Vec4{position, 1.0f}},
                         length > 0.0f ? turned / length : Vec3{0.0f, 1.0f, 0.0f}, uv_area_.At(uv), color});
    return VertexCount() - 1;
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring makes clockwise corners run anticlockwise; the swap turns them back.
    if (mirrored_) std::swap(b, c);
    indices_[submesh_].insert(indices_[submesh_].end(), {a, b, c});
}

void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::Append(const Mesh& mesh) {
    AppendRuns(mesh, true, false);
}

void MeshBuilder::AppendMerged(const Mesh& mesh) {
    AppendRuns(mesh, false, false);
}

void MeshBuilder::AppendRuns(const Mesh& mesh, bool keep_submeshes, bool map_uvs) {
    const std::uint32_t base = VertexCount();
    for (const Vertex& vertex : mesh.vertices) {
        AddVertex(vertex.position, vertex.normal, vertex.uv, vertex.color.ToColor() * color_);
        // AddVertex has mapped the uv into the uv area; this puts the mesh's own uv back.
        if (!map_uvs) vertices_.back().uv = vertex.uv;
    }
    const int first_submesh = submesh_;
    for (std::size_t run = 0; run < mesh.submeshes.size(); ++run) {
        // With submesh 2 present, runs 0 and 1 go to submeshes 2 and 3.
        if (keep_submeshes) SetSubmesh(first_submesh + static_cast<int>(run));
        const std::uint32_t* index = mesh.indices.data() + mesh.submeshes[run].first_index;
        // index_count must be a multiple of 3, as the loop ends only on reaching `end` exactly.
        for (const std::uint32_t* end = index + mesh.submeshes[run].index_count; index != end; index += 3)
            AddTriangle(base + index[0], base + index[1], base + index[2]);
    }
    submesh_ = first_submesh;
}

int MeshBuilder::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& run : indices_) count += run.size() / 3;
    return static_cast<int>(count);
}

void MeshBuilder::Edit(std::uint32_t first, const std::function<void(Vertex&)>& edit) {
    for (std::size_t i = first; i < vertices_.size(); ++i) edit(vertices_[i]);
}

Mesh MeshBuilder::ToMesh() const {
    Mesh mesh;
    mesh.vertices = vertices_;
    for (const auto& run : indices_) {
        // first_index is the size before the insertion: lists of 6 and 3 indices become {0, 6} and
        // {6, 3}.
        mesh.submeshes.push_back(
            {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(run.size())});
        mesh.indices.insert(mesh.indices.end(), run.begin(), run.end());
    }
    FitBounds(mesh);
    return mesh;
}

} // namespace sidestreet
