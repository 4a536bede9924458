/*
 * Checks generated meshes by geometry instead of by vertex lists: signed volume for closedness and
 * winding, triangle counts for submeshes, and angles for smoothed normals.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace sidestreet {
namespace {

/// Positive for a closed surface that faces outward; also fails the test where a normal disagrees with its face.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        // Its direction follows the winding. A triangle without area gives zero and fails the
        // strict comparison below.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(face, a.normal), 0) << "triangle " << i / 3;
        // Signed volume of the tetrahedron between the origin and this triangle. Over a closed
        // surface the parts outside the solid cancel, so the solid need not contain the origin.
        volume += glm::dot(a.position, face) / 6;
    }
    return volume;
}

std::vector<Vec3> Square(float z, float turn) {
    // A `turn` of -1 puts the square on the other side of x = 0 and so reverses its winding.
    return {{0, 0, z}, {turn, 0, z}, {turn, 1, z}, {0, 1, z}};
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardEvenWhenMirrored) {
    struct Case {
        const char* name;
        void (*add)(MeshBuilder&);
        float volume;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box({}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](MeshBuilder& m) {
             // Twelve edges, 24 long in all, each lose a cross-section of 0.1 * 0.1 / 2, which
             // leaves about 5.88.
             m.BevelledBox({}, {1, 2, 3}, 0.1f);
         },
         5.885f},
        {"cylinder",
         [](MeshBuilder& m) {
             // The axis {0, 1.2, 1.6} is 2 long. With 96 sides the solid falls short of the true
             // cylinder by about 0.005, well within the tolerance.
             m.Cylinder({}, {0, 1.2f, 1.6f}, 1, 1, 96);
         },
         2 * kPi},
        {"cone",
         [](MeshBuilder& m) {
             m.Cylinder({}, {0, -3, 0}, 1, 0, 96);
         },
         kPi},
        {"ellipsoid",
         [](MeshBuilder& m) {
             m.Ellipsoid({}, {1, 0.5f, 1.5f}, 96, 48);
         },
         kPi},
        {"loft",
         [](MeshBuilder& m) {
             m.Loft({Square(0, 1), Square(2, 1)}, {.caps = true});
         },
         2},
        {"loft the other way round",
         [](MeshBuilder& m) {
             m.Loft({Square(0, -1), Square(2, -1)}, {.caps = true});
         },
         2},
        {"concave prism with a straight corner",
         [](MeshBuilder& m) {
             // The L covers 2 + 1 = 3 and is 2 high. The point {1, 0} lies on a straight edge,
             // where the outline does not turn.
             m.Extrude({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 0, 2, kAllFaces);
         },
         6},
    };
    for (const Case& shape : cases) {
        for (const float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::string(shape.name) + (side < 0 ? ", mirrored" : ""));
            MeshBuilder mesh;
            // A scale of -1 reverses every triangle unless the builder turns the winding back; the
            // volume would then come out negative. Shift and rotation leave it unchanged.
            mesh.Push({3, 1, -2}, Euler(20, 30, 40), {side, 1, 1});
            shape.add(mesh);
            EXPECT_NEAR(Volume(*mesh.Build()), shape.volume, 0.02f);
        }
    }
}

TEST(MeshBuilder, AppendKeepsOrMergesSubmeshes) {
    MeshBuilder part;
    part.Floor({}, {1, 1});
    part.SetSubmesh(1).Box({}, Vec3{1});

    MeshBuilder whole;
    whole.SetSubmesh(1).Append(part.ToMesh());
    whole.SetSubmesh(0).AppendMerged(part.ToMesh());
    std::vector<std::uint32_t> triangles;
    for (const Submesh& submesh : whole.ToMesh().submeshes) triangles.push_back(submesh.index_count / 3);
    // Append moves the part's submeshes 0 and 1 to 1 and 2, with 2 and 12 triangles. AppendMerged
    // puts all 14 into submesh 0.
    EXPECT_EQ(triangles, (std::vector<std::uint32_t>{14, 2, 12}));
}

TEST(Mesh, NormalsBlendOnlyBelowTheCreaseAngle) {
    MeshBuilder cube;
    cube.Box({}, Vec3{2});
    // Faces of a cube meet at 90°. Above that limit the normals blend and point along the corner's
    // own position; below it they stay square to their face, where the dot product with a corner
    // such as {1, 1, 1} is 1 and not 1.73.
    for (const Vertex& vertex : WithNormals(cube.ToMesh(), 100).vertices)
        EXPECT_LT(Angle(vertex.normal, vertex.position), 0.1f);
    for (const Vertex& vertex : WithNormals(cube.ToMesh(), 80).vertices)
        EXPECT_NEAR(glm::dot(vertex.normal, vertex.position), 1, 1e-4f);
}

} // namespace
} // namespace sidestreet
