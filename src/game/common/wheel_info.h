#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace sidestreet {

/// On each rim of a `WheelAsset`.
class Wheel_Info : public Component {
public:
    static constexpr bool kCopyable = true;

    explicit Wheel_Info(int price = 0) : price(price) {}

    int price; // coins
};

/// The rims on sale, in the order of the saved rim indices.
class WheelAsset : public Component {
public:
    std::vector<Handle<Node>> wheels;
};

} // namespace sidestreet
