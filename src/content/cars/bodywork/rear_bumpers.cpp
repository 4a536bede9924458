/*
 * Builds the rear bumper of a kit from the body's own panel: markings are applied to the skin
 * first, then pipes, fins and mouldings are added. Heights are measured from the hem and depths
 * from the skin, so a kit follows the body it is given; rearward is towards negative z. The bumper
 * and the query for the flame's origin place a pipe with the same helper, which keeps flame and
 * pipe together.
 */
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/parts.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

using enum View;

float HemHeight(const BodyInWhite& body) {
    return body.hull.hem.back().position.y;
}

std::vector<Tailpipe> TailpipesOf(const Design& design, RearKit kit) {
    if (kit == RearKit::Valance) return {{0.56f, 0.042f, 2.0f}};
    if (kit == RearKit::Diffuser) return {{0.52f, 0.047f}, {0.63f, 0.047f}};
    if (kit == RearKit::Race) return {{0.075f, 0.06f}};
    return design.kit.tailpipes;
}

Vec3 MouthOf(const BodyInWhite& body, RearKit kit, const Tailpipe& pipe) {
    const float y = HemHeight(body) + pipe.radius + (kit == RearKit::Race ? 0.04f : 0.012f);
    const float proud = kit == RearKit::Race ? 0.045f : 0.025f;
    return {pipe.x, y, body.At(Rear, {pipe.x, y + pipe.radius}).position.z - proud};
}

// The profiles give radii as fractions of the pipe's radius but lengths in metres, because the
// lathe's axis is scaled by 1. Turning by -90 degrees points that axis rearward, so -0.25 lies
// inside the car, and `stretch` widens the pipe sideways.
Shell TailpipeAt(Vec3 mouth, const Tailpipe& pipe, const Finish& finish) {
    const auto turned = [&](const Finish& part, const std::vector<Vec2>& profile) {
        return Solid(part, [&](MeshBuilder& b) {
            b.Push(mouth, Euler(-90, 0, 0), {pipe.radius * pipe.stretch, 1.0f, pipe.radius}).Lathe(profile, 12);
        });
    };
    Shell shell = turned(finish, {{1.0f, -0.25f}, {1.0f, -0.004f}, {0.8f, 0.002f}});
    // A shallow dark cone, 12 mm deep at its middle, closes the rim, so the pipe needs no inner
    // wall.
    Append(shell, turned(kVoid, {{0.8f, 0.002f}, {0.0f, -0.012f}}));
    return shell;
}

Shell DiffuserFins(const BodyInWhite& body, std::initializer_list<float> places, float height, float reach) {
    Shell shell;
    const float y = HemHeight(body);
    for (const float x : places) {
        const float z = body.At(Rear, {x, y + 0.1f}).position.z;
        // Points are (z, y). The lower edge hangs 85 mm below the hem, and the upper edge climbs
        // from the hem to `height` at the rear.
        const Outline fin{
            {z + 0.35f, y - 0.085f}, {z - reach, y - 0.085f}, {z - reach + 0.03f, y + height}, {z + 0.35f, y}};
        Append(shell, Fin(fin, x, 0.014f, kCarbon));
    }
    return shell;
}

Markings ValanceOf(const BodyInWhite& body, RearKit kit) {
    const KitDesign& stock = body.design.kit;
    const float bottom = HemHeight(body) - 0.1f, top = stock.rear_bumper_top;
    const float half = body.design.hull.half_width(body.design.hull.tail.z + 0.3f);
    const Outline corner_vent{{half * 0.82f, top - 0.09f},
                              {half * 0.9f, top - 0.1f},
                              {half * 0.92f, top + 0.06f},
                              {half * 0.86f, top + 0.05f}};
    switch (kit) {
        case RearKit::Stock:
            return body.detail == Detail::Full ? stock.valance : Coarsened(stock.valance);
        case RearKit::Valance:
            return {Fill(Rear, Centered({{half * 0.88f, bottom}, {half * 0.8f, top - 0.03f}}), kPiano),
                    Line(Rear, {{0.0f, top - 0.07f}, {0.36f, top - 0.07f}, {0.44f, bottom + 0.11f}}, 0.02f, kAlloy),
                    Line(Rear, {{0.0f, top - 0.03f}, {half * 0.8f, top - 0.03f}}, 0.012f, kRed)};
        case RearKit::Diffuser:
            return {Opening(Rear, Centered({{half * 0.88f, bottom}, {half * 0.74f, top}}), kHoneycomb, 0.035f),
                    Opening(Rear, corner_vent, kSlats, 0.04f)};
        case RearKit::Race:
            return {Opening(Rear, Centered({{half * 0.94f, bottom}, {half * 0.92f, top + 0.02f}}), kHoneycomb, 0.1f,
                            kVoid)};
    }
    return {};
}

} // namespace

// Takes the first pipe in the list, so a design whose own tailpipes are used must have at least
// one.
Vec3 TailpipeMouth(const BodyInWhite& body, RearKit kit) {
    return MouthOf(body, kit, TailpipesOf(body.design, kit).front());
}

Piece RearBumper(const BodyInWhite& body, RearKit kit) {
    Piece piece{body.PanelOf(Panel::RearBumper)};
    Apply(piece.half, body.skin, ValanceOf(body, kit));
    // At the Far level the kit is told apart by its markings alone.
    if (body.detail == Detail::Far) return piece;

    constexpr Finish kBurntTitanium{Surface::Metal, {0.5f, 0.55f, 0.85f}};
    for (const Tailpipe& pipe : TailpipesOf(body.design, kit)) {
        Append(piece.half, TailpipeAt(MouthOf(body, kit, pipe), pipe, kit == RearKit::Race ? kBurntTitanium : kChrome));
    }
    if (kit == RearKit::Valance) {
        Append(piece.half, Moulding(body.RearHem(), {{0.0f, 0.005f}, {0.045f, -0.035f}, {-0.03f, -0.045f}}, kAlloy));
    }
    if (kit == RearKit::Diffuser) Append(piece.half, DiffuserFins(body, {0.08f, 0.24f, 0.4f}, 0.09f, 0.0f));
    if (kit == RearKit::Race) {
        const float y = HemHeight(body), z = body.design.hull.tail.z;
        Append(piece.half, DiffuserFins(body, {0.2f, 0.38f, 0.56f, 0.72f}, 0.02f, 0.05f));
        Row hem = body.RearHem();
        // Dropping the hem's corners beyond x = 0.8 ends the carbon moulding there.
        std::erase_if(hem, [](const Corner& corner) { return corner.position.x > 0.8f; });
        Append(piece.half, Moulding(hem, {{-0.1f, 0.0f}, {0.13f, 0.03f}, {0.13f, 0.015f}, {-0.1f, -0.03f}}, kCarbon));
        // The lamp straddles the centre line, so it goes into `whole`; in the half it would be
        // mirrored onto itself.
        Append(piece.whole, Block({0.0f, y - 0.025f, z - 0.01f}, {0.11f, 0.06f, 0.06f}, 0.0f, kTailLamp));
    }
    return piece;
}

} // namespace sidestreet::content::bodywork
