#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

struct _cairo;

namespace sidestreet::content {

/// What a shape is filled or stroked with: a colour, or a gradient.
struct Paint {
    struct Stop {
        float at; // 0 to 1
        Color color;
    };
    enum class Kind { kSolid, kLinear, kRadial };

    Paint(Color color) : stops{{0, color}} {}
    static Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Paint Radial(Vec2 center, float radius, std::vector<Stop> stops);

    Kind kind = Kind::kSolid;
    Vec2 from, to;
    std::vector<Stop> stops;
};

enum class Typeface { kRegular, kBold, kIcons, kEmoji };

struct Lettering {
    float size = 16;
    Typeface face = Typeface::kBold;
    Vec2 anchor{0.5f, 0.5f}; // the point of the ink's box, from its top left, that is put at the position
    float max_width = 0;     // squeezed to fit when above 0
    bool italic = false;
};

/// Draws smooth vector art into a bitmap. Coordinates are pixels from the top left; angles are degrees, clockwise.
/// Shapes add to the current path, and `Fill`, `Stroke`, `Erase` or `Clip` uses it up:
/// `painter.Circle({32, 32}, 20).Fill(kWhite);`
class Painter {
public:
    Painter(int width, int height, Color background = kClear);

    Vec2 size() const { return size_; }

    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    Painter& CurveTo(Vec2 first_control, Vec2 second_control, Vec2 end);
    /// Joins on to the current point, if there is one. It runs backward when `to` is less than `from`.
    Painter& Arc(Vec2 center, float radius, float from_degrees, float to_degrees);
    Painter& Close();

    Painter& Line(Vec2 from, Vec2 to) { return MoveTo(from).LineTo(to); }
    Painter& Polyline(std::span<const Vec2> points);
    Painter& Polygon(std::span<const Vec2> points) { return Polyline(points).Close(); }
    Painter& Polygon(std::initializer_list<Vec2> points) { return Polygon({points.begin(), points.size()}); }
    Painter& Rect(Vec2 corner, Vec2 size, float corner_radius = 0);
    Painter& Circle(Vec2 center, float radius) { return Ellipse(center, Vec2{radius}); }
    Painter& Ellipse(Vec2 center, Vec2 radii);
    /// The outlines of the letters. Emojis have none: draw them with `Text`.
    Painter& TextOutline(const std::string& text, Vec2 position, const Lettering& lettering);

    enum class Ends { kRound, kSquare };
    Painter& Fill(const Paint& paint);
    Painter& Stroke(const Paint& paint, float width, Ends ends = Ends::kRound, std::vector<double> dashes = {});
    Painter& Erase();
    Painter& EraseStroke(float width);
    /// Lasts until `Restore`.
    Painter& Clip();
    Painter& Text(const std::string& text, Vec2 position, const Lettering& lettering, const Paint& paint = kWhite);
    Painter& Picture(const Bitmap& bitmap, Vec2 corner, Vec2 size);

    /// `Restore` undoes the transforms, clip and blend mode set since the matching `Save`.
    Painter& Save();
    Painter& Restore();
    Painter& Translate(Vec2 offset);
    Painter& Rotate(float degrees);
    Painter& Scale(Vec2 factors);
    enum class Blend { kOver, kReplace, kAdd, kMultiply, kDarken, kLighten };
    Painter& SetBlend(Blend blend);

    /// Softens all that has been drawn so far.
    Painter& Blur(int radius);

    Bitmap ToBitmap() const;

private:
    void Use(const Paint& paint);
    void SetUpText(const std::string& text, Vec2 position, const Lettering& lettering);

    Vec2 size_;
    std::unique_ptr<_cairo, void (*)(_cairo*)> cairo_;
};

/// A texture that `paint` draws when it is first needed.
TextureRef PaintTexture(int width, int height, std::function<void(Painter&)> paint, const TextureOptions& options = {});
Sprite PaintSprite(std::string name, int width, int height, std::function<void(Painter&)> paint);

} // namespace sidestreet::content
