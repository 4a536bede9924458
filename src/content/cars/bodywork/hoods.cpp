/*
 * Turns the plain hood panel into one of the hood kits. Places on the hood are given as a distance
 * from the centre line and a share of the way from the windscreen to the nose, so a kit adapts to
 * long and short hoods. Vents and scoops reshape the panel itself, while the blower cuts a hole
 * and stands separate blocks in it.
 */
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/parts.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

using enum View;

/// A point of the hood's plan, `along` of the way from the windscreen to the nose.
Vec2 OnHood(const Design& design, float x, float along) {
    // With the cowl at 0.8, the nose at 2.1 and a last setback of 0.2, the range runs from 0.84 to
    // 1.8, so halfway is 1.32. The margins keep parts off both ends of the hood.
    return {x, glm::mix(design.cabin.cowl + 0.04f, design.hull.nose.z - design.hull.nose.setback.back() - 0.1f, along)};
}

/// A vent that deepens toward its front, so that its mouth opens to the rear.
void AddVent(Shell& hood, const Outline& outline, float rear, float front, const Finish& floor) {
    Emboss(hood, Top, outline,
           {[=](Vec3 p) { return -0.012f - 0.035f * (p.z - rear) / (front - rear); }, 0.04f, floor,
            [](Vec3) { return kVoid; }});
}

void AddScoop(Shell& hood, const Design& design) {
    const Vec2 back = OnHood(design, 0.3f, 0.04f), mouth = OnHood(design, 0.27f, 0.64f);
    Emboss(hood, Top, Centered({back, mouth}),
           {.height = [=](Vec3 p) { return 0.004f + 0.085f * (p.z - back.y) / (mouth.y - back.y); },
            .taper = 0.08f,
            .wall = [](Vec3) { return kPaint; },
            .mouth = [](Vec3 facing) { return facing.z > 0.7f; },
            .lip = 0.014f});
}

void AddPins(Piece& piece, const BodyInWhite& body) {
    const Vec2 pin = OnHood(body.design, 0.33f, 0.9f);
    Apply(piece.half, body.skin,
          {Fill(Top, Disc(pin.x, pin.y, 0.028f, 8), kChrome), Fill(Top, Disc(pin.x, pin.y, 0.011f, 4), kVoid, 3)});
}

void AddBlower(Piece& piece, const BodyInWhite& body) {
    const Vec2 at = OnHood(body.design, 0.0f, 0.42f);
    // The skin is read just beside the centre line, and the product then sets x to zero so that
    // the blocks stand in the middle.
    const Vec3 base = body.At(Top, {0.01f, at.y}).position * Vec3{0, 1, 1};
    Apply(piece.half, body.skin, {Opening(Top, Rectangle(-0.22f, at.y - 0.3f, 0.22f, at.y + 0.32f), kVoid)});
    // The lower block spans 0.15 m to each side in a hole of 0.22 m, which leaves a dark gap round
    // it. Its top at 0.10 overlaps the upper block, which starts at 0.0975, so no slit shows
    // between them.
    Append(piece.whole, Block(base + Vec3{0, 0.02f, 0}, {0.3f, 0.16f, 0.46f}, 0.04f, kAlloy));
    Append(piece.whole, Block(base + Vec3{0, 0.01f, 0.26f}, {0.13f, 0.16f, 0.05f}, 0.03f, kPlastic));
    Append(piece.whole, Block(base + Vec3{0, 0.155f, 0.02f}, {0.34f, 0.115f, 0.36f}, 0.035f, kChrome));
    for (const float x : {-0.1f, 0.0f, 0.1f}) {
        // The upper block's front face is at 0.20, so discs from 0.19 to 0.21 are half sunk and
        // stand 10 mm out.
        const Vec3 butterfly = base + Vec3{x, 0.155f, 0.19f};
        Append(piece.whole, Solid(kRed, [&](MeshBuilder& b) {
                   b.Cylinder(butterfly, butterfly + kForward * 0.02f, 0.04f, 0.04f, 8);
               }));
    }
}

} // namespace

Piece Hood(const BodyInWhite& body, HoodKit kit) {
    const Design& design = body.design;
    const auto at = [&](float x, float along) { return OnHood(design, x, along); };
    Piece piece{body.PanelOf(Panel::Hood)};
    switch (kit) {
        case HoodKit::Stock:
            // Only the stock hood's markings depend on detail; the other kits are built in full at
            // each level.
            if (body.detail == Detail::Full) Apply(piece.half, body.skin, design.kit.hood);
            break;
        case HoodKit::Vents:
            AddVent(piece.half,
                    Rounded({at(0.3f, 0.15f), at(0.52f, 0.08f), at(0.44f, 0.62f), at(0.27f, 0.7f)}, 0.02f, 1),
                    at(0, 0.1f).y, at(0, 0.7f).y, kHoneycomb);
            break;
        case HoodKit::Scoop:
            AddScoop(piece.half, design);
            break;
        case HoodKit::Extractor:
            for (const float along : {0.14f, 0.36f, 0.58f}) {
                // The vents narrow with the hood, from a half width of about 0.46 m for the first
                // to 0.34 m for the last. Each covers 0.16 of the length in steps of 0.22, which
                // leaves 0.06 of panel between them and ends at 0.74, behind the pins at 0.9.
                const float half = 0.5f - 0.28f * along;
                const Vec2 rear = at(half, along), front = at(half - 0.05f, along + 0.16f);
                AddVent(piece.half, Centered({rear, front}), rear.y, front.y, kCarbon);
            }
            AddPins(piece, body);
            break;
        case HoodKit::Blower:
            AddBlower(piece, body);
            AddPins(piece, body);
            break;
    }
    return piece;
}

} // namespace sidestreet::content::bodywork
