#pragma once

#include "game/drive/fwd.h"

namespace sidestreet {

/// The names over other players' cars.
class NameTags {
public:
    void Players();

    /// Set by the scene: a pool of hidden tags, each with its text on its first child.
    Handle<Node> players_names_list;
};

} // namespace sidestreet
