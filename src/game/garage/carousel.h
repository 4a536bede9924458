#pragma once

#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// A strip that slides its current item to the middle and shows it larger than the rest.
class Carousel {
public:
    static constexpr float kSpacing = 60;

    /// Shows that many items and jumps to `current`. Items that are missing are copied from the first.
    void Reset(int count, int current);
    void Step(int current);

    Node& item(int index) const;

    Handle<Node> list_parent; // its children are the items

private:
    int count_ = 0;
};

} // namespace sidestreet
