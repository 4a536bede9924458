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
    Markings markings;
    const HullDesign& hull = design.hull;
    const auto height = [&](float z, float share) { return glm::mix(hull.floor(z), hull.edge(z), share); };
    const float clear_of_arch = design.AxleZ(false) + ArchReach(design) + 0.13f;
    float sill_end = 0.0f;
    for (std::size_t i = 0; i < design.doors.size(); ++i) {
        const float z = design.doors[i];
        const float foot = i == 0 ? z : std::max(z + 0.07f, clear_of_arch);
        const float knee = i == 0 ? z + 0.03f : glm::mix(z, foot, 0.75f);
        markings.push_back(ShutLine(
            View::Side,
            {{z - 0.03f, height(z, 1.0f)}, {z, height(z, 0.8f)}, {knee, height(z, 0.5f)}, {foot, height(z, 0.12f)}}));
        sill_end = foot;
        if (i == 0) continue;
        const float y = height(z, 0.71f);
        const Outline handle = Rounded(Rectangle(z + 0.1f, y - 0.012f, z + 0.27f, y + 0.014f), 0.01f, 1);
        markings.push_back(Fill(View::Side, Shifted(handle, {0.0f, -0.012f}), kShutLine));
        markings.push_back(Fill(View::Side, handle, design.cabin.surround, 7));
    }
    if (!design.doors.empty()) {
        const float front = design.doors.front();
        markings.push_back(ShutLine(View::Side, {{front, height(front, 0.12f)}, {sill_end, height(sill_end, 0.12f)}}));
    }
    return markings;
}

Markings HoodMarkings(const Design& design) {
    const float back = design.cabin.cowl - design.cabin.front_bow * 0.6f;
    const float front = design.hull.nose.z - design.hull.nose.setback.back() - 0.04f;
    const float x = DeckHalfWidth(design, design.AxleZ(true)) * 0.86f;
    const float bow = design.hull.nose.rounding * 0.1f;
    return {ShutLine(View::Top, {{x, back},
                                 {x * 0.96f, design.AxleZ(true)},
                                 {x * 0.7f, front - bow - 0.05f},
                                 {x * 0.55f, front - bow * 0.5f},
                                 {0.0f, front}})};
}

} // namespace

BodyInWhite::BodyInWhite(const Design& design, Detail detail)
    : design(design), detail(detail), hull(LoftHull(design, detail)), cabin(LoftCabin(design, detail)) {
    skin = hull.walls;
    Append(skin, hull.deck);

    panels = hull.walls;
    arches = {CutArch(panels, design, true, detail), CutArch(panels, design, false, detail)};
    Shell deck = hull.deck;
    if (!cabin.footprint.empty()) Cut(deck, View::Top, cabin.footprint);
    Append(panels, deck);
    if (detail == Detail::Full) Apply(panels, skin, Joined(DoorMarkings(design), HoodMarkings(design)));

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
    return Stretch(hull.hem, kBeyondTheCar, design.AxleZ(true) + ArchReach(design));
}

Row BodyInWhite::Sill() const {
    return Stretch(hull.hem, design.AxleZ(true) - ArchReach(design), design.AxleZ(false) + ArchReach(design));
}

Row BodyInWhite::RearHem() const {
    return Stretch(hull.hem, design.AxleZ(false) - ArchReach(design), -kBeyondTheCar);
}

Corner BodyInWhite::At(View view, Vec2 point) const {
    if (const std::optional<Corner> hit = Probe(skin, view, point)) return *hit;
    throw std::logic_error(fmt::format("The body \"{}\" has no skin at ({}, {})", design.plate, point.x, point.y));
}

} // namespace sidestreet::content::bodywork
