#pragma once

#include <functional>

#include "content/art/painter.h"

namespace sidestreet::content::city {

/// Paints a picture, and beside it the mask of what shines by itself.
struct GlowPainter {
    Painter paint;
    Painter glow;

    void Box(Vec2 corner, Vec2 size, const Paint& fill) { paint.Rect(corner, size).Fill(fill); }
    void Shine(Vec2 corner, Vec2 size, float strength = 1) { glow.Rect(corner, size).Fill(kWhite.WithAlpha(strength)); }
    void ShiningText(const std::string& text, Vec2 position, const Lettering& lettering, Color color);
    /// Runs `draw` with the origin at `corner`, scaled, and clipped to `size` in its own units.
    void Cell(Vec2 corner, Vec2 size, float scale, const std::function<void()>& draw);
};

TextureRef GlowingTexture(int width, int height, bool repeat, std::function<void(GlowPainter&)> draw);

/// From one colour at the height `top` to another at `bottom`.
inline Paint Fade(float top, float bottom, Color from, Color to) {
    return Paint::Linear({0, top}, {0, bottom}, {{0, from}, {1, to}});
}

constexpr Color Shadow(float strength) {
    return {0.05f, 0.04f, 0.1f, strength};
}

} // namespace sidestreet::content::city
