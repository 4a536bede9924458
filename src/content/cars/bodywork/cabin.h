#pragma once

#include "content/cars/bodywork/design.h"

namespace sidestreet::content::bodywork {

struct Cabin {
    Shell skin;                     // pillars, roof and glass, before anything is cut into them
    Shell glazed;                   // the same with its side windows and trim
    std::vector<Outline> footprint; // on the deck, in (x, z)
    Row crest;                      // across the rear edge of the roof, from the centre line outward
    Row rail;                       // along the side of the roof, front to rear
    Vec3 mirror_foot{0.0f};
};

Cabin LoftCabin(const Design& design, Detail detail);

/// Where the side of the cabin stands on the deck.
Vec3 WaistAt(const Design& design, float z);

} // namespace sidestreet::content::bodywork
