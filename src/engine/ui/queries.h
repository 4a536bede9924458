#pragma once

#include <string>
#include <vector>

#include "engine/render/area.h"

namespace sidestreet {
class Node;
}

namespace sidestreet::ui {

class Control;

// Points and areas are screen pixels from the bottom left.

/// Every node under the point that takes the pointer, topmost first, covered or not.
std::vector<Node*> NodesAt(Vec2 point);

/// The control that a press there goes to, usable or not: the topmost node's own, or its nearest ancestor's.
Control* ControlAt(Vec2 point);

struct ListedControl {
    std::string name;
    Area area;      // the part that is on the screen and not masked
    bool reachable; // a press at the middle of `area` would work it
    Control* control;
};

struct ListedText {
    std::string name;
    std::string text; // as it was set, tags included
    Area area;
};

/// What can be seen now, in drawing order. Empty texts and icons are left out.
std::vector<ListedControl> ListControls();
std::vector<ListedText> ListTexts();

} // namespace sidestreet::ui
