/*
 * Builds the bare body in two versions: `skin`, an uncut surface on which points are looked up,
 * and `panels`, the surface with arches, lines and glass worked in. The constructor does this in a
 * fixed order, since each step takes the shells as the one before left them. The other methods
 * only read: they copy out facets, slice the hem or probe the skin. Markings drawn here lie on the
 * right half, as (z, y) from the side and (x, z) from the top.
 */
#include "content/cars/bodywork/body_in_white.h"

#include <stdexcept>

#include <fmt/format.h>

namespace sidestreet::content::bodywork {
namespace {

constexpr float kBeyondTheCar = 10.0f; // m

float ArchReach(const Design& design) {
    return design.wheels.radius + design.wheels.arch_gap;
}

/// The doors' edges and handles. An edge that would run into the rear arch curves round it instead.
Markings DoorMarkings(const Design& design) {
    // The first entry of `doors` is the front edge of the front door, and each later one is the
    // rear edge of a door.
    Markings markings;
    const HullDesign& hull = design.hull;
    const auto height = [&](float z, float share) { return glm::mix(hull.floor(z), hull.edge(z), share); };
    const float clear_of_arch = design.AxleZ(false) + ArchReach(design) + 0.13f;
    float sill_end = 0.0f;
    for (std::size_t i = 0; i < design.doors.size(); ++i) {
        const float z = design.doors[i];
        // Larger z is further forward. With an edge at -0.90 and the arch cleared at -0.75, the
        // foot moves from -0.83 to -0.75 and the knee to about -0.79.
        const float foot = i == 0 ? z : std::max(z + 0.07f, clear_of_arch);
        const float knee = i == 0 ? z + 0.03f : glm::mix(z, foot, 0.75f);
        markings.push_back(ShutLine(
            View::Side,
            {{z - 0.03f, height(z, 1.0f)}, {z, height(z, 0.8f)}, {knee, height(z, 0.5f)}, {foot, height(z, 0.12f)}}));
        sill_end = foot;
        // The handle sits ahead of its edge, on the door that ends there, so the front edge has
        // none.
        if (i == 0) continue;
        const float y = height(z, 0.71f);
        const Outline handle = Rounded(Rectangle(z + 0.1f, y - 0.012f, z + 0.27f, y + 0.014f), 0.01f, 1);
        markings.push_back(Fill(View::Side, Shifted(handle, {0.0f, -0.012f}), kShutLine));
        markings.push_back(Fill(View::Side, handle, design.cabin.surround, 7));
    }
    if (!design.doors.empty()) {
        const float front = design.doors.front();
        // Uses the same share of the height as the feet above, so the line along the sill meets
        // the first and the last edge.
        markings.push_back(ShutLine(View::Side, {{front, height(front, 0.12f)}, {sill_end, height(sill_end, 0.12f)}}));
    }
    return markings;
}

/// The hood, and the boot lid where there is room for one.
Markings LidMarkings(const Design& design) {
    const HullDesign& hull = design.hull;
    const float back = design.cabin.cowl - design.cabin.front_bow * 0.7f;
    const float front = hull.nose.z - hull.nose.setback.back() - 0.04f;
    const float x = DeckHalfWidth(design, design.AxleZ(true)) * 0.86f;
    const float bow = hull.nose.rounding * 0.1f;
    Markings lids{ShutLine(View::Top, {{x, back},
                                       {x * 0.97f, design.AxleZ(true)},
                                       {x * 0.86f, front - bow - 0.13f},
                                       {x * 0.78f, front - bow - 0.04f},
                                       {x * 0.62f, front - bow * 0.7f},
                                       {x * 0.3f, front - bow * 0.15f},
                                       {0.0f, front}})};
    const float boot = design.cabin.foot - 0.05f, depth = boot - hull.tail.z;
    // With the cabin's foot at -1.50 and the tail at -2.10 the depth is 0.55 and a lid is drawn;
    // with the tail at -1.80 it is 0.25 and there is none.
    if (design.cabin.roof == Roof::Closed && depth > 0.35f && depth < 1.0f) {
        lids.push_back(ShutLine(View::Top, {{0.0f, boot},
                                            {0.3f, boot + 0.01f},
                                            {0.56f, boot + 0.07f},
                                            {0.55f, hull.tail.z + hull.tail.setback.back() + 0.06f}}));
    }
    return lids;
}

/// A reflector beyond each wheel.
Markings FlankMarkings(const Design& design) {
    Markings markings;
    for (const bool front : {true, false}) {
        const float way = front ? 1.0f : -1.0f;
        // The hole for a flare reaches 0.085 m beyond the arch, so 0.09 m leaves the reflector 5
        // mm clear of it. A larger kFlareMargin needs a larger distance here.
        const float z = design.AxleZ(front) + way * (ArchReach(design) + 0.09f);
        const float y = glm::mix(design.hull.floor(z), design.hull.edge(z), front ? 0.6f : 0.55f);
        markings.push_back(
            Fill(View::Side, Rectangle(z, y - 0.011f, z + way * 0.06f, y + 0.011f), front ? kAmberLens : kRedLens));
    }
    return markings;
}

} // namespace

// `design` is kept as a reference, so it has to outlive this object.
BodyInWhite::BodyInWhite(const Design& design, Detail detail)
    : design(design), detail(detail), hull(LoftHull(design, detail)), cabin(LoftCabin(design, detail)) {
    skin = hull.walls;
    Append(skin, hull.deck);

    panels = hull.walls;
    // The arches are cut while `panels` holds nothing but the walls, so their probes and cuts
    // cannot touch the deck. An open car has no footprint, and its deck stays whole.
    arches = {CutArch(panels, design, true, detail), CutArch(panels, design, false, detail)};
    Shell deck = hull.deck;
    for (const Outline& strip : cabin.footprint) Cut(deck, View::Top, strip);
    Append(panels, deck);
    if (detail == Detail::Full)
        Apply(panels, skin, Joined({DoorMarkings(design), LidMarkings(design), FlankMarkings(design)}));

    // The cabin joins the skin before the design's own markings are applied, but joins the panels
    // after them, so its glazed facets stay as LoftCabin made them.
    Append(skin, cabin.skin);
    Apply(panels, skin, detail == Detail::Full ? design.markings : Coarsened(design.markings));
    Append(panels, cabin.glazed);
}

Shell BodyInWhite::PanelOf(Panel panel) const {
    Shell shell;
    std::ranges::copy_if(panels, std::back_inserter(shell), [&](const Facet& facet) { return facet.panel == panel; });
    return shell;
}

Row BodyInWhite::FrontHem() const {
    // The hem runs from nose to tail, so stretches go from larger to smaller z. With the axle at
    // 1.30 and a reach of 0.40, this one ends at 1.70 and the sill starts at 0.90.
    return Stretch(hull.hem, kBeyondTheCar, design.AxleZ(true) + ArchReach(design));
}

Row BodyInWhite::Sill() const {
    return Stretch(hull.hem, design.AxleZ(true) - ArchReach(design), design.AxleZ(false) + ArchReach(design));
}

Row BodyInWhite::RearHem() const {
    return Stretch(hull.hem, design.AxleZ(false) - ArchReach(design), -kBeyondTheCar);
}

Corner BodyInWhite::At(View view, Vec2 point) const {
    // Probes the uncut skin, so a point inside an arch or another opening still finds a surface. A
    // miss means that the drawing and the body disagree, and it throws instead of returning a
    // made-up corner.
    if (const std::optional<Corner> hit = Probe(skin, view, point)) return *hit;
    throw std::logic_error(fmt::format("The body \"{}\" has no skin at ({}, {})", design.plate, point.x, point.y));
}

} // namespace sidestreet::content::bodywork
