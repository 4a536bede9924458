/*
 * Assembles the garage room from meshes, painted textures, light and box colliders. BuildPieces
 * makes the visible parts once, and BuildWorkshop hangs a node for each under the given root, so
 * repeated calls share meshes and materials. Walls and furniture are modelled for one wall
 * standing at +z and turned into place by Facing. The floor is translucent over a mirror, and
 * comes in two textures, a finer one round the car and a coarser one beyond.
 */
#include "content/garage/workshop.h"

#include <vector>

#include "content/art/skies.h"
#include "content/garage/workshop/room.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

using namespace workshop;

constexpr float kStageHalfWidth = 4;    // m of floor round the car that has a finer texture
constexpr float kFloorOpacity = 0.68f;  // the rest is reflection
constexpr float kColliderThickness = 2; // m

struct Piece {
    const char* name;
    Quat rotation;
    MeshRef mesh;
    Material material;
};

// A box without depth, of which only the face toward the room is built. One mesh serves every
// wall, as the rotation and the texture come from the piece.
MeshRef WallMesh() {
    MeshBuilder mesh;
    mesh.Box({0, kHeight / 2, kHalfWidth}, {2 * kHalfWidth, kHeight, 0}, kBackFace);
    return mesh.Build();
}

/// Seen only in the floor, where its light tubes show that the floor is glossy.
MeshRef CeilingMesh() {
    MeshBuilder mesh;
    mesh.SetColor(Color::Hex(0x8c96a8));
    mesh.BothSides([&] {
        for (const float x : {2.6f, 6.0f}) {
            // Tubes 2.8 long at a spacing of 3.6 leave gaps of 0.8. Only the underside is built.
            for (const float z : {-5.4f, -1.8f, 1.8f, 5.4f}) mesh.Box({x, kHeight, z}, {0.16f, 0, 2.8f}, kBottomFace);
        }
    });
    return mesh.Build();
}

/// Level rectangles, each showing its own part of a texture that reaches `half_width` from the middle.
MeshRef FloorMesh(std::initializer_list<Area> parts, float half_width) {
    MeshBuilder mesh;
    for (const Area& part : parts) {
        const Vec2 middle = part.At(Vec2{0.5f});
        // Maps metres to texture coordinates: with a half width of 4, x = -4 gives 0, 0 gives 0.5
        // and 4 gives 1. It has to be set before Floor adds the rectangle that uses it.
        mesh.SetUvArea({part.min / (2 * half_width) + 0.5f, part.max / (2 * half_width) + 0.5f});
        mesh.Floor({middle.x, 0, middle.y}, part.Size());
    }
    return mesh.Build();
}

Material FloorMaterial(float half_width, int texture_size) {
    return {.shading = Shading::Decal,
            .color = kWhite.WithAlpha(kFloorOpacity),
            .texture = FloorTexture(half_width, texture_size)};
}

std::vector<Piece> BuildPieces() {
    constexpr float kIn = kStageHalfWidth, kOut = kHalfWidth;
    // The outer floor is four rectangles round the stage: two span the full width, and two fill
    // the sides between them. They must not overlap each other or the stage, since two translucent
    // layers would hide more of the reflection. Both textures are painted to the same measure, so
    // the markings continue across the seam.
    std::vector<Piece> pieces{
        {"Stage", {}, FloorMesh({{{-kIn, -kIn}, {kIn, kIn}}}, kIn), FloorMaterial(kIn, 1024)},
        {"Floor",
         {},
         FloorMesh({{{-kOut, -kOut}, {kOut, -kIn}},
                    {{-kOut, kIn}, {kOut, kOut}},
                    {{-kOut, -kIn}, {-kIn, kIn}},
                    {{kIn, -kIn}, {kOut, kIn}}},
                   kOut),
         FloorMaterial(kOut, 1024)},
        {"Ceiling", {}, CeilingMesh(), {.shading = Shading::Unlit}},
    };
    const MeshRef wall_mesh = WallMesh();
    for (const Wall wall : kWalls) {
        pieces.push_back({"Furniture", Facing(wall), Furniture(wall), {.shading = Shading::Unlit}});
        pieces.push_back({"Wall", Facing(wall), wall_mesh, {.shading = Shading::Unlit, .texture = WallTexture(wall)}});
    }
    return pieces;
}

void AddColliders(Node& root) {
    // Reaches one thickness beyond the walls on every side, so the boxes overlap at the corners
    // and leave no gap.
    constexpr float kSpan = 2 * (kHalfWidth + kColliderThickness);
    // Slab centres lie half a thickness outside the room, which puts the faces exactly at y = 0
    // and y = kHeight.
    for (const float y : {-kColliderThickness / 2, kHeight + kColliderThickness / 2})
        root.AddChild("Slab", {0, y, 0}).Add<BoxCollider>(Vec3{kSpan, kColliderThickness, kSpan});
    // Their faces stand a metre inside the walls, to keep the camera out of the furniture too.
    for (const Wall wall : kWalls) {
        root.AddChild("Wall Collider", {}, Facing(wall))
            .Add<BoxCollider>(Vec3{kSpan, kHeight, kColliderThickness}, Vec3{0, kHeight / 2, kHalfWidth});
    }
}

} // namespace

void BuildWorkshop(Node& root) {
    Lighting lighting = StudioLight();
    lighting.mirror_floor = true;
    lighting.shallow = true;
    root.Add<SceneLighting>(lighting);

    // Built on the first call and kept until the program ends.
    static const std::vector<Piece> pieces = BuildPieces();
    for (const Piece& piece : pieces)
        root.AddChild(piece.name, {}, piece.rotation).Add<MeshRenderer>(piece.mesh, piece.material);
    AddColliders(root);
}

} // namespace sidestreet::content
