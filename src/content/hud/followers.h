#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

/// Ornaments that copy the state of a node that the rules drive. They decide nothing.
namespace sidestreet::content::hud {

/// Shows its children while a condition holds.
class ShownWith : public Component {
public:
    explicit ShownWith(std::function<bool()> condition) : condition_(std::move(condition)) {}
    /// While `leader` is switched on, or with `inverted` while it is off.
    explicit ShownWith(Node& leader, bool inverted = false)
        : condition_([leader = Handle(&leader), inverted] { return leader->active_self() != inverted; }) {}

    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    std::function<bool()> condition_;
};

/// Fills an arc up to a dial's needle.
class NeedleTrail : public Component {
public:
    NeedleTrail(Node& needle, ui::Image& arc) : needle_(needle), arc_(arc) {}

    void OnFrame() override;

private:
    Handle<Node> needle_;
    Handle<ui::Image> arc_;
};

/// Turns the first child of each of its children to the heading that `pointer` has relative to its parent.
class HeadingDisplay : public Component {
public:
    explicit HeadingDisplay(Node& pointer) : pointer_(pointer) {}

    void OnStep() override;

private:
    Handle<Node> pointer_;
};

} // namespace sidestreet::content::hud
