#pragma once

#include <array>

#include "content/cars/bodies.h"
#include "content/cars/bodywork/design.h"
#include "content/cars/bodywork/meshing.h"

namespace sidestreet::content::bodywork {

/// The paint is a mesh of its own, so that a ray that meets glass or trim gives the livery editor no coordinate.
struct PieceArt {
    Art paint;
    Art trim;
};

/// Every mesh of a player's car, about the car's origin.
struct BodyArt {
    PieceArt shell; // from afar it shows the whole stock car
    std::array<std::array<PieceArt, kPartVariantCount>, kPartGroupNames.size()> parts;
    std::array<Vec3, kPartVariantCount> tailpipes; // by rear bumper
    std::array<PieceArt, 2> mirrors;               // right and left, each about its hinge
    Vec3 mirror_hinge;                             // the right one
    Art brake_glow;
    Art far;
};

BodyArt BuildBodyArt(const Design& design);

/// The stock car as one mesh about a point on the road, with the paint as its first material.
Art BuildTrafficArt(const Design& design);

} // namespace sidestreet::content::bodywork
