/*
 * Models a gun in two pieces and hangs it on a car at the mount point of its body. The barrel
 * cluster has a node of its own, so it can turn without the mount. AddGun returns pointers to the
 * gun, barrel and muzzle nodes, which belong to the parent's tree.
 */
#include "content/cars/bodies.h"
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/meshing.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

using namespace bodywork;

constexpr Vec3 kBreech{0.0f, 0.24f, 0.2f};
constexpr float kBarrelLength = 0.8f; // m

Art MountArt() {
    constexpr Finish kOlive{Surface::Matte, {0.3f, 0.34f, 0.2f}};
    constexpr Finish kBrass{Surface::Metal, {0.95f, 0.7f, 0.25f}};
    Shell shell = Solid(kPlastic, [](MeshBuilder& b) {
        b.Cylinder({0, -0.04f, 0}, {0, 0.04f, 0}, 0.24f, 0.2f, 12);
        b.BothSides([&] { b.BevelledBox({0.105f, 0.15f, 0}, {0.03f, 0.26f, 0.16f}, 0.01f); });
    });
    Append(shell, Block({0, kBreech.y, -0.03f}, {0.18f, 0.18f, 0.48f}, 0.035f, kGunmetal));
    Append(shell, Block({0.27f, 0.15f, -0.06f}, {0.18f, 0.22f, 0.3f}, 0.015f, kOlive));
    // The feed starts just under the top of the olive box and ends at x = 0.08, inside the breech
    // block.
    Append(shell, Pipe({{0.27f, 0.25f, 0}, {0.2f, 0.34f, 0}, {0.08f, 0.3f, 0}}, 0.035f, kBrass, 4));
    return ToArt(shell, {});
}

Art BarrelArt() {
    Shell shell = Solid(kGunmetal, [](MeshBuilder& b) {
        // Disc serves here only for its six corner points, one thin barrel at each.
        for (const Vec2& at : Disc(0, 0, 0.045f, 6)) b.Cylinder({at, 0.0f}, {at, kBarrelLength}, 0.015f, 0.015f, 5);
    });
    Append(shell, Solid(kPiano, [](MeshBuilder& b) {
               for (const float z : {0.0f, 0.36f, 0.68f}) b.Cylinder({0, 0, z}, {0, 0, z + 0.05f}, 0.072f, 0.072f, 6);
           }));
    return ToArt(shell, {});
}

} // namespace

GunNodes AddGun(Node& parent, BodyId body) {
    // Built on the first call and shared by later guns.
    static const Art mount = MountArt(), barrel = BarrelArt();
    Node& gun = parent.AddChild("Gun", DimensionsOf(body).gun_mount);
    // The muzzle is a child of the gun, not of the barrel, so it stays still while the barrel
    // turns.
    const GunNodes nodes{&gun, &gun.AddChild("Barrel", kBreech),
                         &gun.AddChild("Muzzle", kBreech + kForward * kBarrelLength)};
    mount.PutOn(gun);
    barrel.PutOn(*nodes.barrel);
    return nodes;
}

} // namespace sidestreet::content
