#pragma once

#include <array>

#include "content/cars/bodywork/arches.h"
#include "content/cars/bodywork/cabin.h"

namespace sidestreet::content::bodywork {

/// The bare body that the parts are fitted to.
struct BodyInWhite {
    BodyInWhite(const Design& design, Detail detail);

    /// The facets that a group's parts start from.
    Shell PanelOf(Panel panel) const;
    /// The hem from the nose's centre to the front arch, between the arches, and from the rear arch to the tail's
    /// centre.
    Row FrontHem() const;
    Row Sill() const;
    Row RearHem() const;
    /// The skin behind a point of a drawing, which must show the car there.
    Corner At(View view, Vec2 point) const;

    const Design& design;
    Detail detail;
    Hull hull;
    Cabin cabin;
    Shell skin;   // hull and cabin, uncut
    Shell panels; // the same with its lamps, openings and lines, and with holes for the flares

    std::array<ArchOpening, 2> arches;
};

/// Something that is drawn as one: a right half that is mirrored, and what is not symmetric.
struct Piece {
    Shell half;
    Shell whole{};
};

} // namespace sidestreet::content::bodywork
