/*
 * Keeps one mask per layer and updates both sides of a pair together.
 */
#pragma once

#include <array>

#include "engine/scene/node.h"

namespace sidestreet::physics {

/// Which layers meet which; always the same both ways.
class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    LayerMask Meets(Layer layer) const { return rows_[layer]; }

    void Set(Layer layer, LayerMask others) {
        // Setting layer 2 to meet only layer 5 puts bit 2 in row 5 and clears it from the others.
        for (Layer other = 0; other < rows_.size(); ++other) {
            rows_[other] = others & MaskOf(other) ? rows_[other] | MaskOf(layer) : rows_[other] & ~MaskOf(layer);
        }
        rows_.at(layer) = others;
    }

private:
    std::array<LayerMask, 32> rows_;
};

} // namespace sidestreet::physics
