#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace sidestreet {

/// On a group of body parts, whose children are the variants.
class Part_Info : public Component {
public:
    static constexpr bool kCopyable = true;

    void OnCreate() override { name = node().name(); }

    std::string name; // the group's key suffix
    int price = 0;    // coins; the base of the variants' prices
    int power = 0;
    int armor = 0;
    bool wheel_affects = false; // showing a variant moves the wheels of the axles below
    bool front_wide_body = false;
    bool rear_wide_body = false;
    std::vector<bool> part_wide; // one per variant
};

} // namespace sidestreet
