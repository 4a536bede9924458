#pragma once

#include "content/cars/bodywork/design.h"

namespace sidestreet::content::bodywork {

/// The body below the glass, before anything is cut into it.
struct Hull {
    Shell walls;
    Shell deck;
    Row hem;      // the lower edge of the walls, from the nose's centre to the tail's
    Row top_edge; // the upper one
};

Hull LoftHull(const Design& design, Detail detail);

/// The height of the hood, waist and deck at a point of the plan.
float DeckHeight(const Design& design, float x, float z);
/// x of the deck's edge.
float DeckHalfWidth(const Design& design, float z);
/// The part of a hem or top edge that lies between two values of z, the higher first.
Row Stretch(const Row& ring, float from_z, float to_z);

} // namespace sidestreet::content::bodywork
