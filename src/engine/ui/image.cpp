/*
 * Draws an image as up to nine textured cells, from a sprite's borders or from one corner picture
 * in the atlas. Image::Draw drops what cannot be seen and picks DrawSprite or DrawShape, which
 * work out the lines between the cells. CellPainter then cuts each cell to the fill, colours its
 * corners, slants them and moves them to the screen. Everything before that last step is in the
 * node's coordinates, and fill and gradient are measured over the whole image, not the cell.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/brush.h"

namespace sidestreet::ui {
namespace {

constexpr float kLargeMiddle = 20'000; // square pixels
constexpr float kLargestCorner = 480;  // pixels; a larger one is rasterised coarser

/// The points p with dot(normal, p) <= offset.
struct HalfPlane {
    Vec2 normal;
    float offset;
};

/// A cell of the image, less what the fill has cut off.
struct Polygon {
    // A cell starts with 4 corners and a cut adds at most one to a convex shape, so the two cuts
    // of a wedge leave at most 6.
    std::array<DrawVertex, 8> corners;
    int count = 0;

    // Goes round the edges, keeping corners inside the plane and adding one where an edge crosses
    // it. The order of corners is kept, which the next cut and the triangle fan rely on.
    Polygon Cut(const HalfPlane& plane) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const DrawVertex& a = corners[i];
            const DrawVertex& b = corners[(i + 1) % count];
            const float out_a = glm::dot(plane.normal, a.position) - plane.offset;
            const float out_b = glm::dot(plane.normal, b.position) - plane.offset;
            if (out_a <= 0) kept.corners.at(kept.count++) = a;
            // Strictly below zero, so that a corner exactly on the line is not added twice.
            if (out_a * out_b < 0) {
                // With `a` 3 outside and `b` 1 inside, the crossing lies 3 / 4 of the way from `a`
                // to `b`.
                const float share = out_a / (out_a - out_b);
                kept.corners.at(kept.count++) = {Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share)};
            }
        }
        return kept;
    }
};

/// Draws the cells of one image with its fill, gradient and slant.
class CellPainter {
public:
    // Holds references, so it must not outlive the image or the brush.
    CellPainter(const Image& image, const Brush& brush, const Area& area) : image_(image), brush_(brush), area_(area) {}

    void Cell(const TextureRef& texture, const Area& place, const Area& uv) const {
        if (place.Empty()) return;
        const auto corner = [&](float x, float y) { return DrawVertex{place.At({x, y}), uv.At({x, y})}; };
        const Polygon cell{{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, 4};
        const float amount = std::min(image_.fill_amount, 1.0f);
        if (image_.fill == Image::Fill::kRadial) return Wedges(texture, cell, image_.fill_sweep * amount);
        // The min above makes a full or overfull image exactly 1, so it skips the cut.
        if (amount == 1) return Emit(texture, cell);
        const Vec2 along = image_.fill == Image::Fill::kHorizontal ? Vec2{1, 0} : Vec2{0, 1};
        // For an area from x = -100 to 100, an amount of 0.25 keeps what lies left of -50. A cell
        // wholly beyond that loses all its corners, and Emit skips it.
        Emit(texture, cell.Cut({along, glm::dot(along, area_.At(Vec2{amount}))}));
    }

    /// Nine cells between four columns and four rows. `hollow` leaves out the middle one.
    void Sliced(const TextureRef& texture, const std::array<Vec2, 4>& lines, const std::array<Vec2, 4>& uvs,
                bool hollow) const {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (hollow && x == 1 && y == 1) continue;
                const auto span = [&](const auto& at) { return Area{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
                Cell(texture, span(lines), span(uvs));
            }
        }
    }

private:
    // Two half-planes bound a wedge of up to half a turn, so a wider one is drawn in two.
    void Wedges(const TextureRef& texture, const Polygon& cell, float sweep) const {
        // At 0 degrees and side 1 the normal is (-1, 0), which keeps what is right of the centre:
        // clockwise of straight up. Side -1 keeps the other half.
        const auto clockwise_of = [&](float degrees, float side) {
            const Vec2 normal = -side * Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
            return HalfPlane{normal, glm::dot(normal, area_.Center())};
        };
        const float last = image_.fill_start + std::clamp(sweep, 0.0f, 360.0f);
        // A sweep of -270 from 0 runs from -270 to 0 and is drawn as -270 to -90 and -90 to 0. A
        // sweep of 0 draws nothing.
        for (float from = image_.fill_start + std::clamp(sweep, -360.0f, 0.0f); from < last; from += 180) {
            Emit(texture, cell.Cut(clockwise_of(from, -1)).Cut(clockwise_of(std::min(from + 180, last), 1)));
        }
    }

    void Emit(const TextureRef& texture, Polygon polygon) const {
        static constexpr std::uint32_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
        if (polygon.count < 3) return;
        const std::span corners(polygon.corners.data(), polygon.count);
        for (DrawVertex& vertex : corners) {
            // The colour is taken first, because ColorAt needs the position before it is slanted
            // and moved to the screen.
            vertex.color = brush_.Ink(ColorAt(vertex.position));
            vertex.position.x += image_.shape.slant * (vertex.position.y - area_.Center().y);
            vertex.position = brush_.to_screen()(vertex.position);
        }
        // A fan over n corners has n - 2 triangles, so a prefix of the table fits any count up to
        // 8.
        brush_.list().AddTriangles(texture, corners, std::span(kFan, 3 * (polygon.count - 2)));
    }

    Color ColorAt(Vec2 point) const {
        if (!image_.gradient) return image_.color;
        const Vec2 share = (point - area_.min) / area_.Size();
        // Blurred edges reach outside the area, where the share would leave the range from 0 to 1.
        return Lerp(image_.color, *image_.gradient,
                    Clamp01(image_.gradient_axis == Axis::kVertical ? share.y : share.x));
    }

    const Image& image_;
    const Brush& brush_;
    Area area_;
};

void DrawSprite(const Image& image, const Brush& brush) {
    const Sprite& sprite = image.sprite;
    Area area = brush.area();
    if (image.keep_aspect) {
        const Vec2 zoom = area.Size() / sprite.Size();
        // A sprite of 100 by 50 in a square of 200 could grow 2 or 4 times; the smaller makes it
        // 200 by 100.
        const Vec2 half = sprite.Size() * std::min(zoom.x, zoom.y) / 2.0f;
        area = {area.Center() - half, area.Center() + half};
    }
    const Vec2 low{sprite.border.x, sprite.border.y};
    const Vec2 high{sprite.border.z, sprite.border.w};
    // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each, so they meet instead of
    // overlapping. The inner max avoids a division by zero without borders.
    const Vec2 squeeze = glm::min(area.Size() / glm::max(low + high, 1.0f), 1.0f);
    const Vec2 texel = sprite.uv.Size() / sprite.Size();
    CellPainter(image, brush, area)
        .Sliced(sprite.texture, {area.min, area.min + low * squeeze, area.max - high * squeeze, area.max},
                {sprite.uv.min, sprite.uv.min + low * texel, sprite.uv.max - high * texel, sprite.uv.max}, false);
}

// One corner's picture, mirrored, makes all four, and its inner rim is stretched along the sides.
void DrawShape(const Image& image, const Brush& brush) {
    const Shape& shape = image.shape;
    const Area area{brush.Snapped(brush.area().min), brush.Snapped(brush.area().max)};
    if (area.Empty()) return;
    const CellPainter painter(image, brush, area);
    const bool square = shape.radius <= 0 && shape.outline <= 0 && shape.blur <= 0 && shape.slant == 0;
    // Once snapped, an upright rectangle's edges fall on pixel boundaries and need no soft rim
    // from a picture.
    if (square && brush.Upright()) return painter.Cell(nullptr, area, {});

    const Vec2 half = area.Size() / 2.0f;
    const float radius = std::min({shape.radius, half.x, half.y});
    // A radius of 100 without blur is held to a density of 4.8. When all three lengths are 0 the
    // quotient is infinite, and the brush's density stands.
    const float density =
        std::min(brush.Density(), kLargestCorner / (std::max(radius, shape.outline) + 2 * shape.blur));
    // Rounds to half pixels, 3.3 to 3.5, so that nearly equal sizes ask the atlas for the same
    // corner.
    const auto pixels = [&](float units) { return std::round(units * density * 2) / 2; };
    const CornerShape corner{pixels(radius), shape.outline > 0 ? std::max(1.0f, pixels(shape.outline)) : 0,
                             pixels(shape.blur)};
    const Atlas::Entry& entry = brush.atlas().CornerEntry(corner);

    const float outside = corner.Outside() / density;
    // Stops at the middle of the area so that opposite corners do not overlap. The texture
    // coordinates use the same capped value, so the picture is cut short there, not squeezed.
    const Vec2 inside = glm::min(half, corner.Inside() / density);
    const auto uv_at = [&](Vec2 units) {
        return entry.uv.At((units * density - entry.pixels.min) / entry.pixels.Size());
    };
    const Vec2 outer_uv = uv_at(Vec2{-outside});
    const Area middle = {area.min + inside, area.max - inside};
    // A large middle is cheaper to fill without a texture; for a small one that is not worth a batch of its own.
    const bool large = middle.Size().x * middle.Size().y * density * density > kLargeMiddle;
    painter.Sliced(entry.texture, {area.min - outside, middle.min, middle.max, area.max + outside},
                   {outer_uv, uv_at(inside), uv_at(inside), outer_uv}, large || shape.outline > 0);
    if (large && shape.outline <= 0) painter.Cell(nullptr, middle, {});
}

} // namespace

void Image::Draw(Brush& brush) const {
    // With a gradient, the other end may still be visible when `color` is not.
    const bool clear = brush.Ink(color).a == 0 && !gradient;
    if (clear || !(fill_amount > 0) || brush.area().Empty()) return;
    if (sprite) {
        DrawSprite(*this, brush);
    } else if (!keep_aspect) {
        DrawShape(*this, brush);
    }
}

} // namespace sidestreet::ui
