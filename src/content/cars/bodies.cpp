/*
 * Turns a body's design into the nodes of a car, and into the measurements that go with them.
 * `AddBody` fetches the art from `ArtOf`, which builds it once for each body, then hangs the
 * shell, part variants, mirrors, lights, far model and shadow under the car. The BodyNodes it
 * returns point into that tree for later switching. `DimensionsOf` reads the design alone and
 * builds no art. Design heights count from the ground, while the car's origin lies `kOriginHeight`
 * above it.
 */
#include "content/cars/bodies.h"

#include <mutex>
#include <string>

#include "content/art/effects.h"
#include "content/cars/bodywork/assembly.h"
#include "content/cars/designs/designs.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

using bodywork::BodyArt;
using bodywork::PieceArt;

const BodyArt& ArtOf(BodyId body) {
    static std::array<std::once_flag, kBodyCount> built;
    static std::array<BodyArt, kBodyCount> art;
    const auto index = static_cast<std::size_t>(body);
    // One flag for each body lets threads build different bodies at once, while a second caller
    // for the same body waits. If the build throws, the flag stays unset and the next call tries
    // again. `at` throws on an index out of range before `art` is touched. The art is static, so
    // the returned reference stays valid.
    std::call_once(built.at(index), [&] { art[index] = bodywork::BuildBodyArt(DesignOf(body)); });
    return art[index];
}

Node& AddPiece(Node& parent, std::string name, const PieceArt& art, BodyNodes& nodes) {
    Node& node = parent.AddChild(std::move(name));
    // A piece without paint wears its trim on its own node, gets no "Trim" child and is not
    // registered as a brake lamp.
    if (!art.paint.mesh) {
        art.trim.PutOn(node);
        return node;
    }
    art.paint.PutOn(node);
    if (!art.trim.mesh) return node;
    Node& trim = node.AddChild("Trim");
    art.trim.PutOn(trim);
    // Checks just the last material, so brake lamps are found only if their material comes last in
    // the trim's list.
    if (art.trim.materials.back().NameContains("brakes")) nodes.brake_lamps.push_back(&trim);
    return node;
}

/// From afar the shell stands in for the pieces round it. They go a little later, so that no gap ever shows.
void HideFromAfar(Node& piece) {
    piece.Walk([](Node& node) {
        if (auto* renderer = node.Get<MeshRenderer>()) renderer->draw_distance = bodywork::kFarDistance + 4.5f;
    });
}

void AddPartGroups(const BodyArt& art, BodyNodes& nodes) {
    for (std::size_t group = 0; group < kPartGroupNames.size(); ++group) {
        nodes.part_groups[group] = &nodes.model->AddChild(std::string(kPartGroupNames[group]));
        for (int variant = 0; variant < kPartVariantCount; ++variant) {
            // Every variant is built up front, named by its number, and just variant 0 starts
            // active. Changing a part is then a matter of switching nodes.
            Node& part = AddPiece(*nodes.part_groups[group], std::to_string(variant), art.parts[group][variant], nodes);
            if (static_cast<PartGroup>(group) == PartGroup::RearBumper) part.AddChild("pos", art.tailpipes[variant]);
            // Runs after `AddPiece` so that the walk also reaches the "Trim" child. Spoilers are
            // left out and keep their own draw distance.
            if (static_cast<PartGroup>(group) != PartGroup::Spoiler) HideFromAfar(part);
            part.SetActive(variant == 0);
        }
    }
}

void AddMirrors(const BodyArt& art, BodyNodes& nodes) {
    for (const bool left : {false, true}) {
        const PieceArt& piece = art.mirrors[left];
        Node& mirror = AddPiece(*nodes.model, left ? "Left Mirror" : "Right Mirror", piece, nodes);
        // The hinge is stored for the right side, at positive x, and the left mirror flips it. The
        // same flag picks the piece: index 0 is right and 1 is left.
        mirror.SetLocalPosition(art.mirror_hinge * Vec3{left ? -1.0f : 1.0f, 1.0f, 1.0f});
        HideFromAfar(mirror);
        // The size of the loose part comes from the trim alone, so a mirror must have a trim mesh.
        const Bounds& bounds = piece.trim.mesh->bounds;
        nodes.loose_parts.push_back({&mirror, bounds.center(), bounds.size()});
    }
}

} // namespace

BodyDimensions DimensionsOf(BodyId body) {
    const bodywork::Design& design = DesignOf(body);
    const Vec3 origin = kUp * kOriginHeight;
    const Bounds box = design.Box();
    const bodywork::CabinDesign& cabin = design.cabin;
    const float deck = cabin.foot - 0.45f;
    // On an open car the mount stands on the hull 0.45 behind the cabin's foot. Otherwise it is
    // midway between header and crest, raised by the arc of the roof. In those two points x is the
    // distance along the car and y the height.
    const Vec3 gun_mount = cabin.roof == bodywork::Roof::Open
                               ? Vec3{0.0f, design.hull.spine(deck), deck}
                               : Vec3{0.0f, (cabin.header.y + cabin.crest.y) * 0.5f + cabin.roof_arc,
                                      (cabin.header.x + cabin.crest.x) * 0.5f};
    const Vec3 exhaust{design.kit.tailpipes.front().x, design.hull.floor(box.min.z) + 0.05f, box.min.z};
    return {.wheelbase = design.wheels.wheelbase,
            .track = design.Track(),
            .wheel_radius = design.wheels.radius,
            .tyre_width = design.wheels.width,
            .collider_center = box.center() - origin,
            .collider_size = box.size(),
            .exhaust = exhaust - origin,
            .gun_mount = gun_mount - origin,
            .stock_rim = design.stock_rim,
            .stock_rim_color = design.stock_rim_color};
}

BodyNodes AddBody(Node& car, BodyId body) {
    const BodyArt& art = ArtOf(body);
    const Bounds box = DesignOf(body).Box();
    const Vec2 footprint{box.size().x, box.size().z};
    // Ground level as seen from the car's origin, centred along the length of the body. The neon
    // glow and the shadow both lie here.
    const Vec3 ground{0.0f, -kOriginHeight, box.center().z};

    BodyNodes nodes;
    nodes.model = &car.AddChild("Model");
    AddPiece(*nodes.model, "Shell", art.shell, nodes);
    AddPartGroups(art, nodes);
    AddMirrors(art, nodes);
    // Placed at the pipe of variant 0, the rear bumper that starts active, and turned half round
    // to face backwards.
    nodes.exhaust = &nodes.model->AddChild("Exhaust", art.tailpipes[0], Euler(0, 180, 0));
    nodes.brake_glow = &nodes.model->AddChild("Brakes");
    art.brake_glow.PutOn(*nodes.brake_glow);
    nodes.brake_glow->SetActive(false);
    AddNeonGlow(nodes.model->AddChild("Neon", ground), footprint);

    // A sibling of "Model" and not a child, so that either can be switched without the other. It
    // starts off.
    nodes.lod = &car.AddChild("LOD");
    art.far.PutOn(*nodes.lod);
    nodes.lod->SetActive(false);
    // The far model counts as a brake lamp too, so code that goes through the lamps also reaches
    // it.
    nodes.brake_lamps.push_back(nodes.lod);

    nodes.shadow = &car.AddChild("shadow", ground);
    AddCarShadow(*nodes.shadow, footprint);
    return nodes;
}

} // namespace sidestreet::content
