#pragma once

#include "content/cars/bodywork/hull.h"

namespace sidestreet::content::bodywork {

/// The hole in the walls round one wheel. It is wider than the arch: a flare fills the rest.
struct ArchOpening {
    float axle = 0.0f; // z

    Row rim; // from the front foot over the top to the rear foot
    Row lip; // the arch itself, the same way round, on the uncut wall
};

ArchOpening CutArch(Shell& walls, const Design& design, bool front, Detail detail);

enum class FlareStyle { Rolled, Clad, Wide };

/// The flare that fills an opening, with the dark well behind it.
Shell Flare(const Design& design, const ArchOpening& arch, FlareStyle style, Detail detail);

/// Closes the body from below.
Shell Underside(const Design& design, const Row& hem);

} // namespace sidestreet::content::bodywork
