#include "content/hud/hud_art.h"

#include "content/art/painter.h"
#include "content/art/theme.h"

namespace sidestreet::content::hud {

Sprite DiscSprite() {
    static const Sprite sprite = PaintSprite("disc", 256, 256, [](Painter& painter) {
        painter.Circle({128, 128}, 127).Fill(kWhite);
    });
    return sprite;
}

Sprite DartSprite() {
    // Drawn on 96 by 96 and painted on 128, a power of two, like the other sprites of the maps.
    static const Sprite sprite = PaintSprite("dart", 128, 128, [](Painter& painter) {
        painter.Scale(Vec2{4.0f / 3.0f});
        const Vec2 outline[] = {{48, 10}, {80, 84}, {48, 66}, {16, 84}};
        painter.Polygon(outline).Stroke(theme::kInk, 14).Polygon(outline).Fill(kWhite);
    });
    return sprite;
}

Sprite GuidanceSprite() {
    static const Sprite sprite = PaintSprite("guidance", 256, 256, [](Painter& painter) {
        const Vec2 outline[] = {{128, 14}, {218, 130}, {164, 122}, {170, 232}, {86, 232}, {92, 122}, {38, 130}};
        painter.Polygon(outline).Fill(kWhite).Polygon(outline).Stroke(kWhite, 10);
        // The right half is a shade darker, which gives it a ridge.
        painter.Polygon({{128, 14}, {218, 130}, {164, 122}, {170, 232}, {128, 232}}).Fill(Color::Grey(0.84f));
    });
    return sprite;
}

} // namespace sidestreet::content::hud
