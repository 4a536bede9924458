/*
 * Joins the pieces of a body into finished meshes: right halves are unwrapped for the livery,
 * mirrored, and split into paint and trim. BuildBodyArt keeps the shell, every part variant and
 * the mirrors of a player's car apart, while BuildTrafficArt merges the stock car into one mesh.
 * Both rest on a BodyInWhite that the pieces only read, so one body serves all variants. Shells
 * are built with y measured from the road, and kOrigin shifts them to the car's origin where that
 * is wanted.
 */
#include "content/cars/bodywork/assembly.h"

#include "content/cars/bodywork/livery_map.h"
#include "content/cars/bodywork/parts.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

constexpr Vec3 kOrigin{0.0f, kOriginHeight, 0.0f};
constexpr float kTrafficFarDistance = 12.0f; // m: there are many of them

// Unwrapping comes before both copies are taken, so the left and the right side start from the
// same livery coordinates. What is in `whole` is not unwrapped here.
Shell BothHalves(Piece piece, LiveryMap& livery) {
    livery.Unwrap(piece.half);
    Append(piece.whole, Mirrored(piece.half));
    Append(piece.whole, piece.half);
    return std::move(piece.whole);
}

PieceArt ToPieceArt(Shell shell, Vec3 origin, const TextureRef& plate, Shell far = {}) {
    const auto painted = [](const Facet& facet) { return facet.finish.surface == Surface::Paint; };
    // The painted facets are taken out first; what remains in the two shells becomes the trim.
    const Shell paint = Extract(shell, painted), far_paint = Extract(far, painted);
    return {ToArt(paint, far_paint, origin, {}), ToArt(shell, far, origin, plate)};
}

Piece FixedPiece(const BodyInWhite& body) {
    Piece piece{body.PanelOf(Panel::Body)};
    AddExtras(piece, body);
    AddInterior(piece, body);
    return piece;
}

// `variant` indexes the kit's lists or is cast straight to an enum without a check, so it has to
// lie in 0 to kPartVariantCount - 1. Variant 0 is the stock part.
Piece Part(const BodyInWhite& body, PartGroup group, int variant) {
    const KitDesign& kit = body.design.kit;
    switch (group) {
        case PartGroup::FrontBumper:
            return FrontBumper(body, kit.fronts[variant]);
        case PartGroup::RearBumper:
            return RearBumper(body, static_cast<RearKit>(variant));
        case PartGroup::Hood:
            return Hood(body, kit.hoods[variant]);
        case PartGroup::Spoiler:
            return Spoiler(body, kit.spoilers[variant]);
        case PartGroup::Fenders:
            return Fenders(body, static_cast<FenderKit>(variant));
    }
    return {};
}

/// The car with its stock panels, but for the spoiler.
Shell StockCar(const Design& design, Detail detail) {
    const BodyInWhite body(design, detail);
    Piece car = FixedPiece(body);
    for (const PartGroup group : {PartGroup::FrontBumper, PartGroup::RearBumper, PartGroup::Hood, PartGroup::Fenders}) {
        const Piece part = Part(body, group, 0);
        Append(car.half, part.half);
        Append(car.whole, part.whole);
    }
    if (detail == Detail::Full) Append(car.half, DoorMirror(body));
    LiveryMap livery(design);
    return BothHalves(std::move(car), livery);
}

/// A halo behind each cluster of tail lamps.
Art BrakeGlow(const BodyInWhite& body) {
    static const TextureRef halo = Texture::Painted(32, 32, [] {
        return Bitmap::FromFormula(32, 32, [](Vec2 uv) {
            // Fades from 1 at the centre to 0 at the middle of each border: a quarter of the way
            // across the texture from the centre gives 0.5, squared to 0.25. The clamp keeps the
            // corners at 0.
            const float falloff = Clamp01(1.0f - 2.0f * glm::length(uv - 0.5f));
            return kWhite.WithAlpha(falloff * falloff);
        });
    });
    Bounds lamps;
    for (const Facet& facet : body.panels) {
        // Leaves out lamps near the centre line, which would stretch the bounds across the car.
        if (facet.finish.surface != Surface::Brake || facet.Center().x < 0.35f) continue;
        for (const Corner& corner : facet.corners) lamps.Include(corner.position);
    }
    const Vec3 center = Vec3{lamps.center().x, lamps.center().y, lamps.min.z - 0.04f} - kOrigin;
    // These are half extents: a cluster 0.4 m wide and 0.1 m high gets a quad of 1.12 by 0.7 m.
    const Vec3 right = kRight * (lamps.size().x * 0.5f + 0.36f), up = kUp * (lamps.size().y * 0.5f + 0.3f);
    MeshBuilder builder;
    builder.BothSides(
        [&] { builder.Quad(center - right - up, center - right + up, center + right + up, center + right - up); });
    return {builder.Build(),
            {{.name = "Halo", .shading = Shading::Additive, .color = {1.0f, 0.12f, 0.06f, 1.0f}, .texture = halo}}};
}

} // namespace

BodyArt BuildBodyArt(const Design& design) {
    const BodyInWhite body(design, Detail::Full);
    const TextureRef plate = PlateTexture(design.plate);
    LiveryMap livery(design);

    BodyArt art;
    const Shell far = StockCar(design, Detail::Far);
    art.far = ToArt(far, kOrigin, plate);
    art.shell = ToPieceArt(BothHalves(FixedPiece(body), livery), kOrigin, plate, far);
    // With the variants in the outer loop, the stock parts of all groups are unwrapped before any
    // other variant, and the tailpipe is found once per rear bumper.
    for (int variant = 0; variant < kPartVariantCount; ++variant) {
        for (std::size_t group = 0; group < art.parts.size(); ++group) {
            const Shell part = BothHalves(Part(body, static_cast<PartGroup>(group), variant), livery);
            art.parts[group][variant] = ToPieceArt(part, kOrigin, plate);
        }
        art.tailpipes[variant] = TailpipeMouth(body, static_cast<RearKit>(variant)) - kOrigin;
    }

    Shell mirror = DoorMirror(body);
    livery.Unwrap(mirror);
    const Vec3 hinge = body.cabin.mirror_foot;
    // Each mirror is built about its own hinge, so a node placed there can turn it; the left hinge
    // is the right one with x negated.
    art.mirrors = {ToPieceArt(mirror, hinge, {}), ToPieceArt(Mirrored(mirror), hinge * Vec3{-1, 1, 1}, {})};
    art.mirror_hinge = hinge - kOrigin;
    art.brake_glow = BrakeGlow(body);

    return art;
}

Art BuildTrafficArt(const Design& design) {
    Art art = ToArt(StockCar(design, Detail::Full), StockCar(design, Detail::Far), {}, PlateTexture(design.plate));
    art.far_distance = kTrafficFarDistance;
    return art;
}

} // namespace sidestreet::content::bodywork
