/*
 * Turns the plain front bumper panel into one of the front kits. The openings are chosen first,
 * either the design's own or those of the sport and race kits, and applied to the panel; then the
 * kit's solid parts are appended. Most sizes are shares of the fascia, a rectangle measured from
 * the hull, so that a kit fits cars of different width and height. Parts that reach out from the
 * body start from the front hem or from points looked up on the skin.
 */
#include "content/cars/bodywork/fittings.h"
#include "content/cars/bodywork/parts.h"

namespace sidestreet::content::bodywork {
namespace {

using enum View;

/// The part of the front view that a bumper may open up.
struct Fascia {
    float bottom, top, half_width;

    // Maps shares to metres in the front view. With a half width of 0.8, a bottom of 0.2 and a top
    // of 0.6, At(0.5, 0.45) is (0.4, 0.38). Shares beyond 0 to 1 carry on past the edges, which
    // the race stay uses with 1.05.
    Vec2 At(float across, float up) const { return {half_width * across, glm::mix(bottom, top, up)}; }
};

Fascia FasciaOf(const Design& design) {
    // The width is taken 0.3 m behind the tip of the nose, and the bottom is kept 35 mm above the
    // floor line.
    return {design.hull.floor(design.hull.nose.z) + 0.035f, design.kit.bumper_top,
            design.hull.half_width(design.hull.nose.z - 0.3f)};
}

Markings SportOpenings(const Fascia& f) {
    const Outline mouth = Centered({f.At(0.5f, 0.0f), f.At(0.38f, 1.0f)});
    // The duct leans inward as it rises while the mouth narrows, so a band of body stays between
    // them: from 0.5 to about 0.6 at the bottom, and from 0.4 to 0.52 near the top. The two lines
    // below end just inside the duct's edges; move them together with it.
    const Outline duct{f.At(0.6f, 0.08f), f.At(0.88f, 0.08f), f.At(0.9f, 1.0f), f.At(0.52f, 0.8f)};
    return {Opening(Front, Rounded(mouth, 0.04f), kHoneycomb, 0.07f),
            Opening(Front, Rounded(duct, 0.025f, 1), kHoneycomb, 0.07f),
            Line(Front, {f.At(0.57f, 0.45f), f.At(0.885f, 0.55f)}, 0.016f, kAlloy),
            Line(Front, {f.At(0.55f, 0.75f), f.At(0.88f, 0.93f)}, 0.012f, kWhiteLamp)};
}

Markings RaceOpenings(const Fascia& f) {
    const Outline mouth = Centered({f.At(0.56f, 0.0f), f.At(0.62f, 1.0f)});
    const Vec2 duct = f.At(0.76f, 0.5f);
    // The duct's place is a share of the fascia but its radius is in metres, which keeps it round
    // on every car. At a half width of 0.8 m the mouth ends 0.47 m out at that height and the duct
    // begins at 0.55 m.
    return {Opening(Front, Rounded(mouth, 0.03f, 1), kBrightSlats, 0.09f, kVoid),
            Opening(Front, Disc(duct.x, duct.y, 0.055f), kVoid, 0.1f),
            Frame(Front, Disc(duct.x, duct.y, 0.058f), 0.014f, kAlloy)};
}

Shell Splitter(const BodyInWhite& body, float reach) {
    const Row hem = body.FrontHem();
    Shell shell =
        Moulding(hem, {{-0.01f, 0.01f}, {0.02f, -0.025f}, {reach, -0.035f}, {reach, -0.05f}, {-0.1f, -0.05f}}, kCarbon);
    const Vec3 end = hem.back().position;
    const Outline winglet{{0.0f, -0.05f}, {0.17f, -0.05f}, {0.03f, 0.07f}, {0.0f, 0.07f}};
    // The winglet stands at nine tenths of the reach, so it rests on the blade and not on its very
    // edge. Its foot is level with the underside at -0.05.
    Append(shell, Fin(Shifted(winglet, {end.z, end.y}), end.x + reach * 0.9f, 0.012f, kCarbon));
    return shell;
}

/// Dive planes on the corner of the bumper.
Shell Canards(const BodyInWhite& body, const Fascia& f) {
    Shell shell;
    for (const float up : {0.45f, 0.95f}) {
        // Each plane is anchored at two points on the skin, low on the front and higher on the
        // flank, so it climbs toward the rear. The middle point is pushed outward to clear the
        // rounded corner between them.
        const Vec3 front = body.At(Front, f.At(0.84f, up - 0.25f)).position;
        const Vec3 back = body.At(Side, {body.FrontHem().back().position.z + 0.07f, f.At(0, up).y + 0.03f}).position;
        const Vec3 middle = (front + back) * 0.5f;
        AddFlat(shell,
                {front, middle + Vec3{0.085f, -0.02f, 0.07f}, back + Vec3{0.075f, 0.02f, 0}, back - kRight * 0.03f},
                kUp, {.finish = kCarbon});
    }
    // The planes are sheets without thickness, so a reversed copy gives them an underside.
    Append(shell, Reversed(shell));
    return shell;
}

void AddRaceAero(Piece& piece, const BodyInWhite& body, const Fascia& f) {
    // Shared by the splitter and the stay that holds it; the stay would miss the blade if the two
    // differed.
    constexpr float kReach = 0.15f;
    Append(piece.half, Splitter(body, kReach));
    Append(piece.half, Canards(body, f));
    const Vec3 anchor = body.At(Front, f.At(0.3f, 1.05f)).position;
    const Vec3 hem = body.hull.hem.front().position;
    // The rod keeps one x from end to end. Its foot is 0.11 m ahead of the middle of the hem,
    // where the blade's top has dropped to about -0.032, so at -0.035 it ends 3 mm inside the
    // blade.
    Append(piece.half, Pipe({anchor, {anchor.x, hem.y - 0.035f, hem.z + kReach - 0.04f}}, 0.006f, kChrome, 4));
    const Vec3 tow_strap = body.At(Front, f.At(0.48f, 1.0f)).position + Vec3{0.0f, -0.04f, 0.02f};
    // Goes into `whole`, not `half`, because the strap sits on one side only.
    Append(piece.whole, Block(tow_strap, {0.045f, 0.11f, 0.02f}, 0.0f, kRed));
}

Shell SkidPlate(const BodyInWhite& body) {
    Row middle = body.FrontHem();
    // Whole corners are dropped, so the plate ends at the last one within 0.5 m instead of being
    // cut there: of corners at 0.40 and 0.53, the first is the end. At least two must remain for
    // Moulding.
    std::erase_if(middle, [](const Corner& corner) { return corner.position.x > 0.5f; });
    return Moulding(middle, {{0.03f, 0.06f}, {0.085f, 0.03f}, {0.03f, -0.06f}, {-0.2f, -0.08f}}, kAlloy);
}

Shell LampPod(const BodyInWhite& body, const Fascia& f) {
    Shell shell = SkidPlate(body);
    const float z = body.design.hull.nose.z;
    // The inner rim is 10 mm from the centre line, as 0.115 less 0.105. A radius above 0.115 would
    // run into the lamp on the other side.
    Append(shell, SpotLamp({0.115f, f.top + 0.17f, z + 0.1f}, 0.105f, kWarmLamp));
    Append(shell, SpotLamp({0.335f, f.top + 0.11f, z + 0.075f}, 0.095f, kYellowLamp));
    Append(shell, Pipe({{0.0f, f.top + 0.04f, z + 0.03f}, {0.44f, f.top + 0.02f, z + 0.01f}, {0.46f, f.top, z - 0.12f}},
                       0.016f, kPiano));
    return shell;
}

Shell BullBar(const BodyInWhite& body, const Fascia& f) {
    Shell shell = SkidPlate(body);
    // The top bar follows the hood, 6 cm below its spine as read 0.15 m behind the tip of the
    // nose. Both tubes start at x = 0 to meet their other halves.
    const float z = body.design.hull.nose.z + 0.1f, top = body.design.hull.spine(z - 0.25f) - 0.06f;
    Append(shell, Pipe({{0, top, z},
                        {0.33f, top, z},
                        {0.4f, top - 0.07f, z},
                        {0.4f, f.bottom + 0.08f, z + 0.02f},
                        {0.4f, f.bottom, z - 0.15f}},
                       0.03f, kPiano));
    Append(shell, Pipe({{0, f.top, z}, {0.7f, f.top, z - 0.04f}, {0.86f, f.top, z - 0.2f}}, 0.026f, kPiano));
    Append(shell, SpotLamp({0.2f, f.top + 0.12f, z + 0.05f}, 0.09f, kYellowLamp));
    return shell;
}

} // namespace

Piece FrontBumper(const BodyInWhite& body, FrontKit kit) {
    const KitDesign& stock = body.design.kit;
    const Fascia fascia = FasciaOf(body.design);
    Piece piece{body.PanelOf(Panel::FrontBumper)};
    // The sport and race kits replace the design's intakes at every detail, so only the design's
    // own are coarsened.
    Markings openings = body.detail == Detail::Full ? stock.intakes : Coarsened(stock.intakes);
    if (kit == FrontKit::Sport) openings = SportOpenings(fascia);
    if (kit == FrontKit::Race) openings = RaceOpenings(fascia);
    // Done while the shell holds nothing but the bumper panel, so the openings do not act on the
    // parts appended below.
    Apply(piece.half, body.skin, openings);

    switch (kit) {
        case FrontKit::Stock:
            if (body.detail == Detail::Far) break;
            Append(piece.half,
                   Moulding(body.FrontHem(), {{0.0f, 0.012f}, {0.045f, -0.012f}, {-0.03f, -0.025f}}, kPlastic));
            // The value is the plate's height on the body; zero or less means a car without a
            // front plate.
            if (stock.front_plate > 0) piece.whole = NumberPlate(body, Front, stock.front_plate);
            break;
        case FrontKit::Lip:
            Append(piece.half, Moulding(body.FrontHem(), {{0.0f, 0.04f}, {0.1f, -0.03f}, {0.1f, -0.05f}}, kPaint));
            // The dark blade starts at 0.09, 10 mm inside the painted lip's edge at 0.1, so no gap
            // opens between the two.
            Append(piece.half,
                   Moulding(body.FrontHem(), {{0.09f, -0.05f}, {0.125f, -0.055f}, {0.125f, -0.07f}, {-0.05f, -0.07f}},
                            kPiano));
            break;
        case FrontKit::Sport:
            Append(piece.half, Splitter(body, 0.085f));
            break;
        case FrontKit::Race:
            AddRaceAero(piece, body, fascia);
            break;
        case FrontKit::LampPod:
            Append(piece.half, LampPod(body, fascia));
            break;
        case FrontKit::BullBar:
            Append(piece.half, BullBar(body, fascia));
            break;
    }
    return piece;
}

} // namespace sidestreet::content::bodywork
