/*
 * Builds what a fender kit adds round the wheels and along the sill. The kit picks a flare style,
 * each wheel arch gets a flare, and at far detail the work ends there. Otherwise the kit's own
 * mouldings, skirt or vents join the same half shell. Positions are read from the design and the
 * body, with z growing toward the nose, so the parts follow the shape of the car.
 */
#include "content/cars/bodies.h"
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/parts.h"

namespace sidestreet::content::bodywork {
namespace {

/// Three slanting gills behind the front wheel.
Markings Gills(const Design& design) {
    const float front = design.AxleZ(true) - design.wheels.radius - design.wheels.arch_gap - 0.09f;
    Markings gills;
    for (int i = 0; i < 3; ++i) {
        const float y = glm::mix(design.hull.floor(front), design.hull.edge(front), 0.42f + 0.11f * i);
        // The square moves the gills forward faster as they rise: by 0, 0.02 and 0.08 m. The
        // foremost corner of the top gill then lies at front + 0.09, just the wheel radius plus
        // the arch gap behind the axle, so a larger step would reach into the wheel opening.
        const float z = front + 0.02f * i * i;
        gills.push_back(Fill(View::Side,
                             {{z - 0.01f, y}, {z + 0.01f, y + 0.045f}, {z - 0.22f, y + 0.05f}, {z - 0.17f, y + 0.012f}},
                             kVoid, 3));
    }
    return gills;
}

/// Louvres that stand on the crown of the front wing.
Shell WingLouvres(const BodyInWhite& body) {
    Shell shell;
    for (int i = -2; i <= 1; ++i) {
        const float z = body.design.AxleZ(true) + 0.075f * i;
        const Vec3 at = body.At(View::Top, {DeckHalfWidth(body.design, z) - 0.04f, z}).position;
        // The wedge starts 12 mm under the skin, which hides its base on a curved wing. It is 60
        // mm long against a step of 75 mm, so 15 mm stay open between louvres.
        Append(shell,
               Fin(Shifted({{0.06f, -0.012f}, {0.0f, 0.022f}, {0.0f, -0.012f}}, {z, at.y}), at.x, 0.11f, kPiano));
    }
    return shell;
}

Shell BladeSkirt(const BodyInWhite& body, float reach) {
    const Row sill = body.Sill();
    Shell shell = Moulding(sill, {{0.02f, 0.075f}, {reach - 0.02f, 0.02f}, {reach - 0.02f, -0.02f}}, kPaint);
    Append(shell, Moulding(sill, {{0.0f, -0.02f}, {reach + 0.015f, -0.022f}, {reach + 0.015f, -0.04f}, {0.0f, -0.04f}},
                           kCarbon));
    const Vec3 end = sill.back().position;
    // Closes the skirt with an upright plate at the last corner of the sill. It is centred 12 mm
    // beyond `reach`, so its outer face stands 3 mm proud of the blade's edge at reach + 0.015.
    Append(shell, Fin(Shifted({{0.0f, -0.04f}, {0.22f, -0.04f}, {0.04f, 0.09f}, {0.0f, 0.09f}}, {end.z + 0.02f, end.y}),
                      end.x + reach + 0.012f, 0.012f, kCarbon));
    return shell;
}

} // namespace

Piece Fenders(const BodyInWhite& body, FenderKit kit) {
    // Stock and Vented both fall through to the rolled flare.
    const FlareStyle style = kit == FenderKit::Clad   ? FlareStyle::Clad
                             : kit == FenderKit::Wide ? FlareStyle::Wide
                                                      : FlareStyle::Rolled;
    Piece piece;
    for (const ArchOpening& arch : body.arches) Append(piece.half, Flare(body.design, arch, style, body.detail));
    if (body.detail == Detail::Far) return piece;

    switch (kit) {
        case FenderKit::Stock:
            Append(piece.half, Moulding(body.Sill(), {{0.0f, 0.012f}, {0.03f, -0.01f}, {-0.03f, -0.025f}}, kPlastic));
            break;
        case FenderKit::Clad:
            Append(piece.half,
                   Moulding(body.Sill(), {{0.03f, 0.1f}, {0.07f, 0.07f}, {0.07f, -0.03f}, {-0.03f, -0.03f}}, kPlastic));
            break;
        case FenderKit::Vented:
            Apply(piece.half, body.skin, Gills(body.design));
            Append(piece.half, WingLouvres(body));
            Append(piece.half, BladeSkirt(body, 0.085f));
            break;
        case FenderKit::Wide:
            Append(piece.half, BladeSkirt(body, 0.06f + kWideBodyOffset));
            break;
    }
    return piece;
}

} // namespace sidestreet::content::bodywork
