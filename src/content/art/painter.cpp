/*
 * Turns chained drawing calls into cairo calls on one image, then hands its pixels out as plain
 * RGBA. Transforms, clip, blend mode and source paint live in the cairo context, so a call's
 * effect depends on those before it. Shapes gather in the current path, which `Save` and `Restore`
 * leave alone; methods that need a passing transform or blend mode rely on that and wrap
 * themselves in the pair. `Blur` and `ToBitmap` go round the context and work on the pixels
 * themselves.
 */
#include "content/art/painter.h"

#include <cairo.h>

namespace sidestreet::content {
namespace {

// Cairo keeps a pixel as one 32-bit word, 0xAARRGGBB, with the alpha multiplied in.
std::span<std::uint32_t> PixelsOf(cairo_surface_t* surface) {
    // Drawing still pending must reach memory before the pixels are touched. Whoever writes to
    // them has to call `cairo_surface_mark_dirty` afterwards. Rows of 32-bit pixels have no
    // padding, so one span covers the image.
    cairo_surface_flush(surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<size_t>(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface)};
}

cairo_t* NewCanvas(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    // The context holds its own reference, so dropping this one makes it the sole owner, and
    // `cairo_destroy` frees both.
    cairo_surface_destroy(surface);
    return cairo;
}

const char* FamilyOf(Typeface face) {
    return face == Typeface::kIcons ? "Material Icons" : face == Typeface::kEmoji ? "Noto Color Emoji" : "Play";
}

/// A running mean along each row, written out as a column: twice over, it has blurred both ways.
void BlurAndTranspose(std::span<const std::uint32_t> from, std::span<std::uint32_t> to, int width, int height,
                      int radius) {
    const auto channels = [](std::uint32_t pixel) {
        return glm::ivec4(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, pixel >> 24);
    };
    const float share = 1.0f / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        // Past the ends of a row the edge pixel repeats, so the borders do not darken or fade.
        const auto at = [&](int x) { return channels(from[y * width + std::clamp(x, 0, width - 1)]); };
        // The sum gains one pixel and loses one at each step, so a wide blur costs little more
        // than a narrow one. Being whole numbers, it gathers no rounding error.
        glm::ivec4 sum{0};
        for (int x = -radius; x <= radius; ++x) sum += at(x);
        for (int x = 0; x < width; ++x) {
            const glm::uvec4 mean = Vec4(sum) * share + 0.5f;
            // In an image 4 wide and 3 high, pixel {2, 1} moves from index 6 to 2 * 3 + 1 = 7. A
            // second call with width and height swapped turns it back.
            to[x * height + y] = mean.x | mean.y << 8 | mean.z << 16 | mean.w << 24;
            sum += at(x + radius + 1) - at(x - radius);
        }
    }
}

} // namespace

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Paint paint(kClear);
    paint.kind = Kind::kLinear;
    paint.from = from;
    paint.to = to;
    paint.stops = std::move(stops);
    return paint;
}

// The radius is kept as the x distance from `from` to `to`, where `Use` reads it back: centre 200
// and radius 198 store a `to.x` of 398.
Paint Paint::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
    Paint paint = Linear(center, center + Vec2{radius, 0}, std::move(stops));
    paint.kind = Kind::kRadial;
    return paint;
}

Painter::Painter(int width, int height, Color background)
    : size_(width, height), cairo_(NewCanvas(width, height), cairo_destroy) {
    // A new image surface starts out transparent, so a clear background needs no drawing.
    if (background.a > 0) Rect({}, size_).Fill(background);
}

Painter& Painter::MoveTo(Vec2 point) {
    cairo_move_to(cairo_.get(), point.x, point.y);
    return *this;
}

Painter& Painter::LineTo(Vec2 point) {
    cairo_line_to(cairo_.get(), point.x, point.y);
    return *this;
}

Painter& Painter::CurveTo(Vec2 first, Vec2 second, Vec2 end) {
    cairo_curve_to(cairo_.get(), first.x, first.y, second.x, second.y, end.x, end.y);
    return *this;
}

Painter& Painter::Arc(Vec2 center, float radius, float from_degrees, float to_degrees) {
    // `cairo_arc` adds full turns until the end passes the start, so 90 to 0 would sweep 270
    // degrees forward rather than 90 back.
    const auto arc = to_degrees < from_degrees ? cairo_arc_negative : cairo_arc;
    arc(cairo_.get(), center.x, center.y, radius, Radians(from_degrees), Radians(to_degrees));
    return *this;
}

Painter& Painter::Close() {
    cairo_close_path(cairo_.get());
    // Closing leaves a current point at the shape's start. Without this, an `Arc` that follows
    // would be joined to it by a line.
    cairo_new_sub_path(cairo_.get());
    return *this;
}

Painter& Painter::Polyline(std::span<const Vec2> points) {
    // With no current point the first `LineTo` acts as a move, so the points do not join on to an
    // earlier shape.
    cairo_new_sub_path(cairo_.get());
    for (const Vec2& point : points) LineTo(point);
    return *this;
}

Painter& Painter::Rect(Vec2 corner, Vec2 size, float corner_radius) {
    if (corner_radius <= 0) {
        cairo_rectangle(cairo_.get(), corner.x, corner.y, size.x, size.y);
        return *this;
    }
    // Corners never take more than half the shorter side: a 40 by 10 box asked for 22 gets 5. The
    // sides need no calls of their own, as each arc joins on to the last.
    const float radius = std::min({corner_radius, size.x / 2, size.y / 2});
    const Vec2 low = corner + radius, high = corner + size - radius;
    cairo_new_sub_path(cairo_.get());
    Arc(low, radius, 180, 270).Arc({high.x, low.y}, radius, 270, 360);
    return Arc(high, radius, 0, 90).Arc({low.x, high.y}, radius, 90, 180).Close();
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii) {
    // Scaling by 0 would put the cairo context into an error state, and nothing after it would be
    // drawn.
    if (radii.x <= 0 || radii.y <= 0) return *this;
    cairo_new_sub_path(cairo_.get());
    // A unit circle in stretched space. The stretch is undone before the caller strokes, so the
    // line keeps an even width.
    return Save().Translate(center).Scale(radii).Arc({}, 1, 0, 360).Close().Restore();
}

// Moves, and may squeeze, the painter without undoing it, so callers must `Save` first and
// `Restore` after.
void Painter::SetUpText(const std::string& text, Vec2 position, const Lettering& lettering) {
    cairo_t* cairo = cairo_.get();
    cairo_select_font_face(cairo, FamilyOf(lettering.face), CAIRO_FONT_SLANT_NORMAL,
                           lettering.face == Typeface::kBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // Italics are a shear of the upright letters: y points down, so the negative factor leans what
    // is above the baseline to the right.
    const cairo_matrix_t shape{lettering.size, 0, lettering.italic ? -0.2 * lettering.size : 0, lettering.size, 0, 0};
    cairo_set_font_matrix(cairo, &shape);
    cairo_text_extents_t ink;
    cairo_text_extents(cairo, text.c_str(), &ink);

    Translate(position);
    if (lettering.max_width > 0 && ink.width > lettering.max_width) Scale({lettering.max_width / ink.width, 1});
    // Cairo starts text at the baseline, so the ink's own offset is taken off first. With the
    // anchor at 0.5, ink 30 wide that begins 2 after the start gets x -17 and spans -15 to 15.
    MoveTo(-Vec2{ink.x_bearing, ink.y_bearing} - Vec2{ink.width, ink.height} * lettering.anchor);
}

Painter& Painter::TextOutline(const std::string& text, Vec2 position, const Lettering& lettering) {
    Save().SetUpText(text, position, lettering);
    cairo_text_path(cairo_.get(), text.c_str());
    // Points are fixed on the canvas as they are added, so the outlines stay in place for the
    // caller's `Fill` or `Stroke`.
    return Restore();
}

Painter& Painter::Text(const std::string& text, Vec2 position, const Lettering& lettering, const Paint& paint) {
    if (lettering.face != Typeface::kEmoji) return TextOutline(text, position, lettering).Fill(paint);
    Use(paint);
    Save().SetUpText(text, position, lettering);
    cairo_show_text(cairo_.get(), text.c_str());
    // Showing text leaves a current point at its end, which the next shape could join on to. This
    // also drops any shape still waiting to be filled.
    cairo_new_path(cairo_.get());
    return Restore();
}

// A gradient's points are read in the transform in force at this call, so a `Fill` before
// `Restore` stretches its gradient along with the shape.
void Painter::Use(const Paint& paint) {
    if (paint.kind == Paint::Kind::kSolid) {
        const Color color = paint.stops[0].color;
        return cairo_set_source_rgba(cairo_.get(), color.r, color.g, color.b, color.a);
    }
    const Vec2 from = paint.from, to = paint.to;
    cairo_pattern_t* gradient = paint.kind == Paint::Kind::kLinear
                                    ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                    : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x);
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cairo_.get(), gradient);
    // The context keeps its own reference to the gradient.
    cairo_pattern_destroy(gradient);
}

Painter& Painter::Fill(const Paint& paint) {
    Use(paint);
    cairo_fill(cairo_.get());
    return *this;
}

Painter& Painter::Stroke(const Paint& paint, float width, Ends ends, std::vector<double> dashes) {
    cairo_t* cairo = cairo_.get();
    Use(paint);
    cairo_set_line_width(cairo, width);
    cairo_set_line_cap(cairo, ends == Ends::kRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cairo, ends == Ends::kRound ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // No dashes means a solid line, so an earlier dashed stroke does not carry over.
    cairo_set_dash(cairo, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(cairo);
    return *this;
}

Painter& Painter::Erase() {
    // Painting clear in the usual blend would change nothing; replacing overwrites what lies
    // inside the shape.
    return Save().SetBlend(Blend::kReplace).Fill(kClear).Restore();
}

Painter& Painter::EraseStroke(float width) {
    return Save().SetBlend(Blend::kReplace).Stroke(kClear, width).Restore();
}

Painter& Painter::Clip() {
    // Narrows the clip already set; a second call cannot widen it.
    cairo_clip(cairo_.get());
    return *this;
}

Painter& Painter::Picture(const Bitmap& bitmap, Vec2 corner, Vec2 size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    const std::uint8_t* source = bitmap.rgba.data();
    for (std::uint32_t& pixel : PixelsOf(surface)) {
        const std::uint32_t alpha = source[3];
        // Cairo wants the alpha multiplied in: 200 at alpha 128 is stored as 100.
        pixel = alpha << 24 | source[0] * alpha / 255 << 16 | source[1] * alpha / 255 << 8 | source[2] * alpha / 255;
        source += 4;
    }
    cairo_surface_mark_dirty(surface);
    Save().Translate(corner).Scale(size / Vec2{bitmap.width, bitmap.height});
    cairo_set_source_surface(cairo_.get(), surface, 0, 0);
    cairo_paint(cairo_.get());
    cairo_surface_destroy(surface);
    return Restore();
}

Painter& Painter::Save() {
    cairo_save(cairo_.get());
    return *this;
}

Painter& Painter::Restore() {
    cairo_restore(cairo_.get());
    return *this;
}

Painter& Painter::Translate(Vec2 offset) {
    cairo_translate(cairo_.get(), offset.x, offset.y);
    return *this;
}

Painter& Painter::Rotate(float degrees) {
    cairo_rotate(cairo_.get(), Radians(degrees));
    return *this;
}

Painter& Painter::Scale(Vec2 factors) {
    cairo_scale(cairo_.get(), factors.x, factors.y);
    return *this;
}

Painter& Painter::SetBlend(Blend blend) {
    // In the order of `Blend`, whose value is the index.
    constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER,     CAIRO_OPERATOR_SOURCE, CAIRO_OPERATOR_ADD,
                                               CAIRO_OPERATOR_MULTIPLY, CAIRO_OPERATOR_DARKEN, CAIRO_OPERATOR_LIGHTEN};
    cairo_set_operator(cairo_.get(), kOperators[static_cast<int>(blend)]);
    return *this;
}

// The radius is in pixels whatever the scale, and the clip does not limit it. 5 is split into 2
// and 3; 1 into 0 and 1, with the 0 skipped.
Painter& Painter::Blur(int radius) {
    cairo_surface_t* surface = cairo_get_target(cairo_.get());
    const std::span pixels = PixelsOf(surface);
    const glm::ivec2 size = size_;
    std::vector<std::uint32_t> turned(pixels.size());
    // Two narrow box blurs fall off more softly than one wide one.
    for (const int reach : {radius / 2, radius - radius / 2}) {
        if (reach == 0) continue;
        BlurAndTranspose(pixels, turned, size.x, size.y, reach);
        BlurAndTranspose(turned, pixels, size.y, size.x, reach);
    }
    cairo_surface_mark_dirty(surface);
    return *this;
}

Bitmap Painter::ToBitmap() const {
    const glm::ivec2 size = size_;
    Bitmap bitmap = Bitmap::Blank(size.x, size.y);
    std::uint8_t* out = bitmap.rgba.data();
    for (const std::uint32_t pixel : PixelsOf(cairo_get_target(cairo_.get()))) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Divides the alpha back out, with some loss: 200 at alpha 128 was stored as 100 and
            // returns as 199. The shifts go red, green, blue, the order of the bytes in `Bitmap`.
            const std::uint32_t channel = pixel >> shift & 255;
            *out++ = alpha == 255 || alpha == 0 ? channel : std::min(channel * 255 / alpha, 255u);
        }
        *out++ = alpha;
    }
    return bitmap;
}

TextureRef PaintTexture(int width, int height, std::function<void(Painter&)> paint, const TextureOptions& options) {
    // Keeps its own copy of `paint`, as it can run long after this call; `paint` must not refer to
    // the caller's locals.
    const auto draw = [=] {
        Painter painter(width, height);
        paint(painter);
        return painter.ToBitmap();
    };
    return Texture::Painted(width, height, draw, options);
}

Sprite PaintSprite(std::string name, int width, int height, std::function<void(Painter&)> paint) {
    return {.texture = PaintTexture(width, height, std::move(paint)), .name = std::move(name)};
}

} // namespace sidestreet::content
