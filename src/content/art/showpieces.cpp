#include "content/art/showpieces.h"

#include "content/art/goods_art.h"
#include "engine/core/clock.h"

namespace sidestreet::content::widgets {
namespace {

class Turning : public Component {
public:
    void OnFrame() override { node().Rotate({0, 0, kDegreesPerSecond * Clock::RealDelta()}); }

private:
    static constexpr float kDegreesPerSecond = -12;
};

} // namespace

ui::Image& AddGlow(Node& parent, const Place& place, Color color) {
    ui::Image& glow = AddShape(parent, "glow", place, color);
    glow.sprite = goods::Glow();
    return glow;
}

ui::Image& AddRays(Node& parent, const Place& place, Color color) {
    ui::Image& rays = AddShape(parent, "rays", place.Pivoted(kCenter), color);
    rays.sprite = goods::Rays();
    rays.node().Add<Turning>();
    return rays;
}

ui::Image& AddShowpiece(Node& parent, const Place& place, Sprite sprite, Color color) {
    Node& node = AddRect(parent, "showpiece", place);
    const Place halo = Sized(Vec2{place.size.y * 1.4f});
    AddRays(node, halo, color.WithAlpha(0.45f));
    AddGlow(node, halo, color.WithAlpha(0.5f));
    return AddPicture(node, "picture", Fill(), std::move(sprite));
}

// Also when it only goes with an ancestor: it may be switched off later while out of sight, and then nothing would
// tell. Not when it goes with its scene.
void WhenShown::OnDisable() {
    if (!node().destroyed()) changed_(false);
}

} // namespace sidestreet::content::widgets
