/*
 * Answers which nodes lie under a point and what can be seen, with a fresh walk over the screen
 * for each call. The walk goes in drawing order, so NodesAt reverses its hits to put the topmost
 * first. ControlAt builds on NodesAt, and ListControls asks ControlAt about each usable control it
 * sees, which runs a walk inside its own walk.
 */
#include "engine/ui/queries.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace sidestreet::ui {
namespace {

constexpr float kFaintest = 0.02f; // a group below this opacity counts as hidden

bool TakesPointer(const Node& node) {
    const Graphic* graphic = node.Get<Graphic>();
    return node.Get<Control>() || (graphic && graphic->enabled() && graphic->takes_pointer);
}

/// Empty when nothing of the node can be seen.
Area SeenArea(const ShownNode& shown) {
    if (shown.opacity < kFaintest) return {Vec2{0}, Vec2{0}};
    return shown.placement.to_screen.Around(shown.placement.area).Within(shown.clip);
}

const std::string& NameOr(const std::string& name, const Node& node) {
    return name.empty() ? node.name() : name;
}

} // namespace

std::vector<Node*> NodesAt(Vec2 point) {
    std::vector<Node*> nodes;
    WalkScreen([&](const ShownNode& shown) {
        const auto& [to_screen, area] = shown.placement;
        if (shown.opacity < kFaintest || !shown.clip.Contains(point)) return;
        // Testing in the node's own coordinates hits a rotated node by its true shape, not by the
        // upright box round it.
        if (area.Contains(to_screen.Inverse()(point)) && TakesPointer(shown.node)) nodes.push_back(&shown.node);
    });
    std::ranges::reverse(nodes);
    return nodes;
}

Control* ControlAt(Vec2 point) {
    const std::vector<Node*> nodes = NodesAt(point);
    // A graphic that takes the pointer with no control on or above it gives null, and so blocks
    // the controls behind it.
    return nodes.empty() ? nullptr : nodes.front()->GetInParents<Control>();
}

std::vector<ListedControl> ListControls() {
    std::vector<ListedControl> controls;
    WalkScreen([&](const ShownNode& shown) {
        Control* control = shown.node.Get<Control>();
        if (const Area area = SeenArea(shown); control && !area.Empty()) {
            // The middle is that of the visible part: if a mask leaves x 0 to 40 of a button 100
            // wide, the test is at 20. Anything that takes the pointer there makes it unreachable,
            // unless it sits inside the control itself.
            const bool reachable = control->Usable() && ControlAt(area.Center()) == control;
            controls.push_back({NameOr(control->name, shown.node), area, reachable, control});
        }
    });
    return controls;
}

std::vector<ListedText> ListTexts() {
    std::vector<ListedText> texts;
    WalkScreen([&](const ShownNode& shown) {
        const Text* text = shown.node.Get<Text>();
        if (!text || !text->enabled() || text->text.empty() || IsIconText(text->text)) return;
        if (const Area area = SeenArea(shown); !area.Empty()) {
            texts.push_back({NameOr(text->name, shown.node), text->text, area});
        }
    });
    return texts;
}

} // namespace sidestreet::ui
