#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"

/// Ornaments that copy the state of a node that the rules drive. They decide nothing.
namespace sidestreet::content::hud {

/// Shows its children while `leader` is switched on, or with `inverted` while it is off.
class ShownWith : public Component {
public:
    explicit ShownWith(Node& leader, bool inverted = false) : leader_(leader), inverted_(inverted) {}

    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

private:
    Handle<Node> leader_;
    bool inverted_;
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
