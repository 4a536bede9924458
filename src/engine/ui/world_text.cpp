/*
 * Draws a string into a texture and shows it on a quad in the scene. OnFrame compares the public
 * text and style with those last built and rebuilds on a difference, so writing the fields is
 * enough. Rebuild lays the text out in pixels, paints it with its shadow, and sizes the quad so
 * that the style's size comes out in scene units.
 */
#include "engine/ui/world_text.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace sidestreet::ui {
namespace {

constexpr float kPixelsPerEm = 72;
constexpr float kBorder = 28; // pixels round the capitals, for descenders, italics and the shadow
constexpr Vec2 kShadowOffset{2, -4};

/// Lays a glyph over `picture`, with its pen `pen` pixels from the bottom left.
void Stamp(Bitmap& picture, const GlyphBitmap& glyph, Vec2 pen, Color tint) {
    const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
    // Pens count up from the bottom and rows count down from the top. In a picture 100 high, a pen
    // at 40 with bottom -5 and a glyph 30 high starts at row 100 - 40 + 5 - 30 = 35.
    const int top = picture.height - static_cast<int>(std::lround(pen.y)) - glyph.bottom - glyph.bitmap.height;
    for (int y = std::max(0, -top); y < std::min(glyph.bitmap.height, picture.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.bitmap.width, picture.width - left); ++x) {
            const std::uint8_t* from = glyph.bitmap.Pixel(x, y);
            std::uint8_t* to = picture.Pixel(left + x, top + y);
            const Vec4 over = Vec4{from[0], from[1], from[2], from[3]} * tint.rgba();
            // Besides saving work, this avoids dividing by a zero alpha below when the pixel
            // underneath is empty too.
            if (over.a <= 0) continue;
            const float alpha = over.a + to[3] * (1 - over.a / 255);
            // Colours are not premultiplied, so the new one weighs by its share of the combined
            // alpha. Over an empty pixel that share is 1 and it replaces what was there.
            for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>(Lerp<float>(to[i], over[i], over.a / alpha));
            to[3] = static_cast<std::uint8_t>(std::min(alpha + 0.5f, 255.0f));
        }
    }
}

Bitmap Paint(const TextLayout& layout, const TextStyle& style, int width, int height) {
    Bitmap picture = style.shadow > 0 ? Bitmap::Blank(width, height) : ClearWhite(width, height);
    // The shadows of all glyphs go down first, so none falls on a neighbouring letter. With a
    // shadow of 0 that pass changes nothing.
    for (const bool shadow : {true, false}) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            Stamp(picture, RasterizeGlyph(placed.glyph, static_cast<int>(placed.size), placed.italic),
                  placed.pen + Vec2{width, height} / 2.0f + (shadow ? kShadowOffset : Vec2{}),
                  shadow ? kBlack.WithAlpha(style.shadow) : placed.Tint(style));
        }
    }
    return picture;
}

} // namespace

void WorldText::OnFrame() {
    if (text != built_text_ || style != built_style_) Rebuild();
}

void WorldText::Rebuild() {
    built_text_ = text;
    built_style_ = style;

    TextStyle in_pixels = style.Sized(kPixelsPerEm).Centered();
    in_pixels.vertical = VerticalAlign::kMiddle;
    // The box below has no size, so wrapping would put each letter on its own line and shrinking
    // would run to its limit.
    in_pixels.wrap = in_pixels.shrink = false;
    // Centred in an empty box, the pens lie around the origin; Paint moves them by half the
    // picture.
    const TextLayout layout = LayOutText(text, in_pixels, {});
    const glm::ivec2 pixels = layout.size + 2 * kBorder;
    const auto texture =
        Texture::Painted(pixels.x, pixels.y, [=] { return Paint(layout, in_pixels, pixels.x, pixels.y); });

    // To someone who faces the node's z, its x points left.
    const Vec2 half = Vec2{pixels} * (style.size / kPixelsPerEm / 2);
    // At a size of 0.36, a picture 200 pixels wide gives half.x = 200 * 0.36 / 72 / 2 = 0.5, a
    // quad 1 m wide.
    MeshBuilder quad;
    quad.Quad({half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0});

    MeshRenderer* renderer = node().Get<MeshRenderer>();
    if (!renderer) renderer = &node().Add<MeshRenderer>();
    renderer->mesh = quad.Build();
    renderer->materials = {{.name = "Text", .shading = Shading::Blended, .texture = texture}};
}

} // namespace sidestreet::ui
