#pragma once

#include "engine/scene/component.h"

namespace sidestreet::ui {

class Brush;

/// Something drawn in its node's rectangle.
class Graphic : public Component {
public:
    virtual void Draw(Brush& brush) const = 0;

    /// Whether the pointer stops at this rectangle, and hit tests report it. A control's always does.
    bool takes_pointer = false;
};

/// Fades all that is on and under its node.
class Group : public Component {
public:
    static constexpr bool kCopyable = true;

    void OnEnable() override;
    /// How far the entrance has come, from 0 to 1.
    float Entrance() const;

    float opacity = 1;
    /// Real seconds over which it fades in each time it is shown, growing from `entrance_scale`. Only the look changes.
    float entrance_seconds = 0;
    float entrance_scale = 1;

private:
    double shown_at_ = 0;
};

/// Cuts all that is under its node to the node's rectangle, and to the alpha of the sprite of its Image if it has one.
class Mask : public Component {
public:
    static constexpr bool kCopyable = true;
};

} // namespace sidestreet::ui
