#pragma once

#include "content/art/widgets.h"

// Builders for showing off a prize or a product.
namespace sidestreet::content::widgets {

ui::Image& AddGlow(Node& parent, const Place& place, Color color);
/// Rays that turn slowly about the middle of `place`, even while the game is frozen.
ui::Image& AddRays(Node& parent, const Place& place, Color color);
/// A picture in front of rays and a glow. `place` must have a fixed size. Returns the picture.
ui::Image& AddShowpiece(Node& parent, const Place& place, Sprite sprite, Color color);

/// Tells its builder when its node comes on screen and when it leaves, by its own switch or an ancestor's.
class WhenShown : public Component {
public:
    explicit WhenShown(std::function<void(bool shown)> changed) : changed_(std::move(changed)) {}

    void OnEnable() override { changed_(true); }
    void OnDisable() override;

private:
    std::function<void(bool shown)> changed_;
};

} // namespace sidestreet::content::widgets
