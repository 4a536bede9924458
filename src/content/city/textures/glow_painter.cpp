/*
 * Keeps a colour canvas and its glow mask in step while a picture is drawn, then joins the two
 * into one texture.
 */
#include "content/city/textures/glow_painter.h"

namespace sidestreet::content::city {

void GlowPainter::ShiningText(const std::string& text, Vec2 position, const Lettering& lettering, Color color) {
    paint.Text(text, position, lettering, color);
    glow.Text(text, position, lettering);
}

// Both canvases get the same transform and clip, or the glow would drift off the paint. `draw`
// must balance its own saves, as one restore each follows.
void GlowPainter::Cell(Vec2 corner, Vec2 size, float scale, const std::function<void()>& draw) {
    for (Painter* painter : {&paint, &glow}) painter->Save().Translate(corner).Scale(Vec2{scale}).Rect({}, size).Clip();
    draw();
    paint.Restore();
    glow.Restore();
}

TextureRef GlowingTexture(int width, int height, bool repeat, std::function<void(GlowPainter&)> draw) {
    // Captures copies, so it does not depend on the arguments outliving this call.
    const auto paint = [=] {
        GlowPainter painter{{width, height, Color::Grey(0.5f)}, {width, height}};
        draw(painter);
        const Bitmap glow = Painter(std::move(painter.glow)).ToBitmap(); // frees one canvas before the next is copied
        return WithGlow(painter.paint.ToBitmap(), glow);
    };
    return Texture::Painted(width, height, paint, {.repeat = repeat, .glows = true});
}

} // namespace sidestreet::content::city
