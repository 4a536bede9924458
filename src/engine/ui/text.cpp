/*
 * Draws text as one textured quad per glyph, from a layout fitted to the node's width less the
 * margins. The layout is cached, so text that stays the same is not laid out again for each frame.
 * DrawGlyph picks the atlas entry by its size in pixels and converts it back to canvas units for
 * the quad.
 */
#include "engine/ui/text.h"

#include "engine/ui/brush.h"

namespace sidestreet::ui {
namespace {

constexpr float kLargestGlyph = 320;  // pixels to the em; a larger one is stretched
constexpr float kSmallGlyph = 32;     // below this, letters are spaced in thirds of a pixel
constexpr float kShadowDrop = 0.055f; // ems

void DrawGlyph(const Brush& brush, const PlacedGlyph& placed, Vec2 pen, float density, Rgba8 ink) {
    // At 4 pixels a unit, size 100 would need 400 pixels, so the density drops to 3.2. The quad
    // below divides by the same density and keeps its true size.
    density = std::min(density, kLargestGlyph / placed.size);
    const float pixels_per_em = std::max(1.0f, std::round(placed.size * density));
    int third = 0;
    if (pixels_per_em < kSmallGlyph && brush.Upright()) {
        const float wanted = pen.x;
        pen = brush.Snapped(pen - Vec2{1 / (3 * density), 0});
        // What snapping took away picks one of three shifted glyphs: at density 1, a pen wanted at
        // 10.4 and snapped to 10 leaves 0.4, which rounds to third 1.
        third = std::clamp(static_cast<int>(std::lround((wanted - pen.x) * density * 3)), 0, 2);
    } else {
        pen = brush.Snapped(pen);
    }
    const Atlas::Entry& entry =
        brush.atlas().GlyphEntry(placed.glyph, static_cast<int>(pixels_per_em), placed.italic, third);
    if (!entry.texture) return;
    brush.Quad(entry.texture, {pen + entry.pixels.min / density, pen + entry.pixels.max / density}, entry.uv, ink);
}

} // namespace

const TextLayout& Text::LayoutIn(Vec2 box) const {
    if (cache_.box != box || cache_.text != text || cache_.style != style) {
        // A reference returned earlier shows the new layout from here on.
        cache_ = {text, style, box, LayOutText(text, style, box)};
    }
    return cache_.layout;
}

void Text::Draw(Brush& brush) const {
    if (text.empty() || style.size <= 0) return;
    const TextLayout& layout = LayoutIn(brush.area().Size() - Vec2{margins.x + margins.y, 0});
    const Vec2 origin = brush.area().min + Vec2{margins.x, 0};
    const float density = brush.Density();
    if (style.shadow > 0) {
        const Rgba8 shade = brush.Ink(kBlack.WithAlpha(style.shadow * style.color.a));
        // All shadows go first, so that none falls on a neighbouring letter.
        for (const PlacedGlyph& placed : layout.glyphs) {
            // Size 40 drops its shadow by 2.2 units and moves it 1.1 to the right; small text
            // keeps a drop of 1.
            const float drop = std::max(1.0f, placed.size * kShadowDrop);
            DrawGlyph(brush, placed, origin + placed.pen + Vec2{drop / 2, -drop}, density, shade);
        }
    }
    for (const PlacedGlyph& placed : layout.glyphs) {
        DrawGlyph(brush, placed, origin + placed.pen, density, brush.Ink(placed.Tint(style)));
    }
}

} // namespace sidestreet::ui
