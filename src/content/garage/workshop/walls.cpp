/*
 * Paints a wall's texture in three passes whose order matters. PaintSurface lays down the masonry
 * and whatever is fixed to it, PaintLight multiplies that by the light from LightOn, and
 * PaintWhatShines adds neon and views outside on top, so that they keep their full brightness.
 * WallTexture first sets up a centimetre space that the passes share. Several positions here match
 * furniture standing before the wall or glows in lamps.cpp.
 */
#include "content/art/painter.h"
#include "content/garage/workshop/room.h"
#include "engine/core/random.h"

// Walls are painted in centimetres from the middle of their foot, so heights are negative.
namespace sidestreet::content::workshop {
namespace {

// The shape is that of the wall, 17.6 by 6.6 m, so a centimetre is about 0.87 pixels both ways and
// circles stay round. Both sizes also divide evenly by the coarseness in PaintLight.
constexpr int kTextureWidth = 1536;
constexpr int kTextureHeight = 576;
constexpr float kLeft = -kHalfWidth * 100;
constexpr float kWidth = kHalfWidth * 200;
constexpr float kTop = -kHeight * 100;
constexpr float kDado = -115; // the top of the painted band along the foot of the wall
constexpr Color kSteel = Color::Hex(0x4a505c);

void Bricks(Painter& painter, Color brick, Vec2 size) {
    Rng rng{7};
    painter.Rect({kLeft, kTop}, {kWidth, -kTop}).Fill(brick.Shaded(0.62f));
    // Rows count from 1 because a brick is placed by its top edge, and they go on while a row's
    // lower edge is below the ceiling: at 13 cm that is 51 rows. Odd rows start half a brick
    // further left. The darker fill beneath shows through as 1.8 cm joints.
    for (int row = 1; (row - 1) * size.y < -kTop; ++row) {
        for (float x = kLeft - row % 2 * size.x / 2; x < -kLeft; x += size.x)
            painter.Rect({x, -row * size.y}, size - 1.8f).Fill(brick.Shaded(rng.Range(0.84f, 1.1f)));
    }
}

void Dado(Painter& painter) {
    painter.Rect({kLeft, kDado}, {kWidth, -kDado}).Fill(Color::Hex(0x50566a));
    painter.Rect({kLeft, kDado - 12}, {kWidth, 12}).Fill(kHotNeon);
    painter.Rect({kLeft, kDado - 19}, {kWidth, 3}).Fill(Color::Grey(0.9f));
    painter.Rect({kLeft, -12}, {kWidth, 12}).Fill(Color::Hex(0x22242c));
}

/// Dark panelling between the posts, for a sign to stand out against.
void Slats(Painter& painter) {
    // The panelling ends at kDado - 19, the top edge of the thin stripe that Dado paints, and its
    // sides at 330 fall behind the posts that Furniture stands at 3.3 m.
    Rng rng{5};
    painter.Rect({-330, kTop}, {660, kDado - 19 - kTop}).Fill(Color::Hex(0x202128));
    for (float y = kDado - 41; y > kTop; y -= 22)
        painter.Rect({-330, y}, {660, 19.5f}).Fill(Color::Hex(0x4c4c58).Shaded(rng.Range(0.88f, 1.1f)));
}

void Chequers(Painter& painter, Vec2 corner, int columns, int rows, float square) {
    for (int i = 0; i < columns * rows; ++i) {
        const int column = i % columns, row = i / columns;
        painter.Rect(corner + Vec2{column, row} * square, Vec2{square})
            .Fill(Color::Grey((column + row) % 2 ? 0.12f : 0.95f));
    }
}

void ToolBoard(Painter& painter, float middle) {
    painter.Rect({middle - 105, -235}, {210, 105}, 3).Fill(Color::Hex(0x2a2e38));
    painter.Rect({middle - 105, -235}, {210, 105}, 3).Stroke(Color::Hex(0x9aa2b0), 3);
    const Color chrome = Color::Hex(0xe4e8f0);
    for (int i = 0; i < 8; ++i) {
        const Vec2 head{middle - 90 + i * 12.0f, -220};
        const Vec2 foot = head + Vec2{0, 22 + i * 3.5f};
        painter.Line(head, foot)
            .Stroke(chrome, 3)
            .Circle(head, 3)
            .Stroke(chrome, 2)
            .Circle(foot, 2.5f)
            .Stroke(chrome, 2);
    }
    // Lengths repeat as 34, 29 and 24. The grip is stroked after the shaft, so it covers the
    // shaft's upper 11 cm.
    for (int i = 0; i < 7; ++i) {
        const Vec2 grip{middle + 18 + i * 12.0f, -222};
        painter.Line(grip, grip + Vec2{0, 34 - i % 3 * 5}).Stroke(chrome, 1.6f);
        painter.Line(grip, grip + Vec2{0, 11}).Stroke(i % 2 ? kHotNeon : Color::Hex(0xffcc38), 5);
    }
    painter.Line({middle - 85, -150}, {middle - 35, -150}).Stroke(Color::Hex(0xc8904c), 4);
    painter.Rect({middle - 38, -160}, {9, 20}).Fill(chrome);
    for (const float x : {22.0f, 68.0f})
        painter.Circle({middle + x, -157}, 15).Stroke(x < 50 ? kCoolNeon : kHotNeon, 4);
}

void Poster(Painter& painter, Vec2 corner, Color sky, const char* title) {
    const Vec2 size{86, 120};
    painter.Rect(corner - 4.0f, size + 8.0f).Fill(Color::Grey(0.92f));
    painter.Rect(corner, size).Fill(Paint::Linear(corner, corner + Vec2{0, 80}, {{0, sky.Shaded(0.35f)}, {1, sky}}));
    // From here on coordinates count from the poster's upper left corner. The ground comes after
    // the sun, whose lowest 6 cm it hides.
    painter.Save().Translate(corner);
    painter.Circle({43, 62}, 24).Fill(Color::Hex(0xffe9b0));
    painter.Rect({0, 80}, {86, 40}).Fill(Color::Hex(0x16141f));
    painter.Polygon({{8, 81}, {10, 71}, {28, 68}, {38, 59}, {58, 59}, {70, 68}, {79, 70}, {79, 81}})
        .Fill(Color::Hex(0x16141f));
    painter.Text(title, {43, 101}, {.size = 20, .max_width = 76, .italic = true});
    painter.Restore();
}

void RollerDoor(Painter& painter, float middle, float width, float gap) {
    constexpr float kDoorTop = -370;
    painter.Rect({middle - width / 2 - 16, kDoorTop - 34}, {width + 32, 34 - kDoorTop}).Fill(kSteel.Shaded(0.7f));
    // Slats of 18.5 run down from the top until `gap` is left open: ten for a gap of 185, twenty
    // for 0. The margin of 1 keeps rounding from adding one more. 370 less the gap should be a
    // multiple of 18.5, or the last slat hangs into the opening.
    for (float y = kDoorTop; y < -gap - 1; y += 18.5f) {
        painter.Rect({middle - width / 2, y}, {width, 18.5f})
            .Fill(Paint::Linear({0, y}, {0, y + 18.5f},
                                {{0, Color::Hex(0xc0c6d2)}, {0.8f, Color::Hex(0x8a90a0)}, {1, kSteel}}));
    }
    for (const float side : {-1.0f, 1.0f}) {
        for (int stripe = 0; stripe < 8; ++stripe) {
            painter.Rect({middle + side * (width / 2 + 8) - 8, -18.0f * (stripe + 1)}, {16, 18})
                .Fill(stripe % 2 ? Color::Grey(0.1f) : Color::Hex(0xffcc38));
        }
    }
}

/// The evening outside, in an opening.
void Outside(Painter& painter, Vec2 corner, Vec2 size, float street_height) {
    const float horizon = corner.y + size.y - street_height;
    // The clip lets the skyline start before the left edge and overrun the right one.
    painter.Save().Rect(corner, size).Clip();
    painter.Rect(corner, size)
        .Fill(Paint::Linear(corner, {corner.x, horizon}, {{0, Color::Hex(0xf08c68)}, {1, Color::Hex(0xffe0a0)}}));
    // Seeding from the position gives each opening its own skyline, the same at each run. The
    // corner must not lie left of kLeft, as a negative float has no defined conversion to an
    // unsigned type.
    Rng rng{static_cast<std::uint64_t>(corner.x - kLeft)};
    for (const Color& color : {Color::Hex(0xe09c80), Color::Hex(0x9c6470)}) {
        for (float x = corner.x - 10; x < corner.x + size.x; x += rng.Range(16.0f, 44.0f)) {
            // Scaling by the colour's red makes the paler row, painted first, the taller one, so
            // it shows above the darker row.
            const float height = (horizon - corner.y) * rng.Range(0.15f, 0.7f) * color.r;
            painter.Rect({x, horizon - height}, {rng.Range(16.0f, 34.0f), height}).Fill(color);
        }
    }
    // A window passes a street height of 0; the extra 1 keeps the gradient from having no length.
    painter.Rect({corner.x, horizon}, {size.x, street_height})
        .Fill(Paint::Linear({0, horizon}, {0, horizon + street_height + 1},
                            {{0, Color::Hex(0xf0b078)}, {1, Color::Hex(0x8c6458)}}));
    painter.Restore();
}

void Window(Painter& painter, float middle) {
    const Vec2 corner{middle - 100, -330}, size{200, 140};
    Outside(painter, corner, size, 0);
    // These bars are only added to the path. The stroke on the next line draws them together with
    // the crossbar.
    for (int i = 1; i < 4; ++i) painter.Line(corner + Vec2{i * 50, 0}, corner + Vec2{i * 50, size.y});
    painter.Line(corner + Vec2{0, 70}, corner + Vec2{size.x, 70}).Stroke(Color::Hex(0x1c1a22), 3.5f);
    painter.Rect(corner, size).Stroke(Color::Hex(0x14141a), 9, Painter::Ends::kSquare);
}

/// A glass tube along the path that `trace` makes: rings of halo, the colour, and a white-hot core.
void Neon(Painter& painter, Color color, float width, const std::function<void()>& trace) {
    // Goes from the widest and faintest ring to the narrowest and solid one, so each lies on top
    // of the last. Painting uses up the path, which is why `trace` is called before each stroke;
    // it should only build the path and not paint.
    for (const auto& [widening, alpha] :
         {std::pair{6.0f, 0.07f}, {4.2f, 0.1f}, {2.8f, 0.16f}, {1.8f, 0.35f}, {1.15f, 1.0f}}) {
        trace();
        painter.Stroke(color.WithAlpha(alpha), width * widening);
    }
    trace();
    painter.Stroke(Lerp(color, kWhite, 0.85f), width * 0.55f);
}

void NeonText(Painter& painter, const char* text, Vec2 middle, float size, Color color) {
    Neon(painter, color, size * 0.04f + 1, [&] { painter.TextOutline(text, middle, {.size = size, .italic = true}); });
}

void NeonScript(Painter& painter, const char* text, Vec2 middle, float size, Color color) {
    const Lettering thin{.size = size, .face = Typeface::kRegular, .italic = true};
    Neon(painter, color, size * 0.09f, [&] { painter.TextOutline(text, middle, thin); });
    // Thin letters are filled with near white and become the tube themselves, whereas NeonText
    // leaves its outlines hollow.
    painter.Text(text, middle, thin, Lerp(color, kWhite, 0.85f));
}

void PaintSurface(Painter& painter, Wall wall) {
    const bool brick = wall == Wall::kSign || wall == Wall::kLounge;
    Bricks(painter, brick ? Color::Hex(0xa88878) : Color::Hex(0xa8aebc), brick ? Vec2{34, 13} : Vec2{62, 26});
    Dado(painter);
    if (wall != Wall::kDoors) Slats(painter);
    switch (wall) {
        case Wall::kSign:
            for (const float x : {-490.0f, 490.0f}) ToolBoard(painter, x);
            // A poster is placed by its left edge and is 86 wide, so 690 and -775 are the same
            // distance from the middle to within a centimetre.
            Poster(painter, {690, -285}, kHotNeon, "SPRINT");
            Poster(painter, {-775, -285}, kCoolNeon, "CIRCUIT");
            break;
        case Wall::kTyres:
            // 27 squares of 20 make 540, which fills the wall from the corner to the post.
            for (const float x : {kLeft, 340.0f}) Chequers(painter, {x, -385}, 27, 2, 20);
            painter.Text("BAY 01", {-610, -275}, {.size = 78, .italic = true}, Color::Grey(0.14f));
            painter.Text("BAY 02", {610, -275}, {.size = 78, .italic = true}, Color::Grey(0.14f));
            break;
        case Wall::kLounge:
            Poster(painter, {-462, -290}, kPinkNeon, "DRIFT");
            Poster(painter, {376, -290}, Color::Hex(0xffcc38), "DOCKS");
            break;
        case Wall::kDoors:
            // The width of 500 and the gap of 185 must match the opening that PaintWhatShines
            // fills with the view outside.
            RollerDoor(painter, 0, 500, 185);
            for (const float x : {-590.0f, 590.0f}) {
                RollerDoor(painter, x, 340, 0);
                painter.Text(x < 0 ? "01" : "02", {x, -235}, {.size = 130, .italic = true}, kHotNeon.WithAlpha(0.9f));
            }
            break;
    }
}

void PaintLight(Painter& painter, Wall wall) {
    constexpr int kCoarseness = 6;
    // One texel wider all round than the wall, since a picture's edge is blended with nothing.
    const Vec2 margin{14}, size = Vec2{kWidth, -kTop} + margin * 2.0f;
    // LightOn is worked out for 256 by 96 points and stretched over the wall, which is enough for
    // light that changes slowly.
    const Bitmap light = Bitmap::FromFormula(kTextureWidth / kCoarseness, kTextureHeight / kCoarseness, [&](Vec2 uv) {
        // LightOn wants metres with height counted upward, so this starts from 0 at the foot and
        // not from kTop. The margin takes it from -0.14 to 6.74.
        const Vec2 at = (Vec2{kLeft, 0} - margin + uv * size) / 100.0f;
        return Color::FromRgb(LightOn(wall, {at, kHalfWidth}, -kForward));
    });
    painter.Save().SetBlend(Painter::Blend::kMultiply).Picture(light, Vec2{kLeft, kTop} - margin, size).Restore();
}

// The light that these throw is not made here: it comes from kGlows in lamps.cpp, where the large
// sign at -280 has its glow at 2.85 m. Move or recolour a sign and its entry there should follow.
void PaintWhatShines(Painter& painter, Wall wall) {
    switch (wall) {
        case Wall::kSign:
            NeonText(painter, "SIDESTREET", {0, -280}, 96, kHotNeon);
            NeonScript(painter, "C U S T O M S", {0, -198}, 42, kCoolNeon);
            for (const float side : {-1.0f, 1.0f})
                Neon(painter, kCoolNeon, 3, [&] { painter.Line({side * 165, -198}, {side * 285, -198}); });
            break;
        case Wall::kTyres:
            NeonText(painter, "FULL GRIP", {0, -292}, 78, kCoolNeon);
            break;
        case Wall::kLounge:
            NeonText(painter, "STAY", {-95, -305}, 62, kPinkNeon);
            NeonText(painter, "SIDEWAYS", {10, -235}, 78, kPinkNeon);
            Neon(painter, kCoolNeon, 3, [&] {
                painter.MoveTo({10, -290}).CurveTo({70, -350}, {110, -260}, {190, -318});
            });
            for (const float x : {-660.0f, 660.0f}) Window(painter, x);
            break;
        case Wall::kDoors:
            Outside(painter, {-250, -185}, {500, 185}, 78);
            NeonScript(painter, "OPEN ALL NIGHT", {0, -388}, 24, kCoolNeon);
            break;
    }
}

} // namespace

TextureRef WallTexture(Wall wall) {
    const auto paint = [wall](Painter& painter) {
        // Turns pixels into centimetres with the origin at the middle of the foot: the point 0, 0
        // moves to 880, 660 and lands on pixel 768, 576.
        painter.Scale(painter.size() / Vec2{kWidth, -kTop}).Translate({-kLeft, -kTop});
        PaintSurface(painter, wall);
        PaintLight(painter, wall);
        PaintWhatShines(painter, wall);
    };
    // Walls are seen at about their own size.
    return PaintTexture(kTextureWidth, kTextureHeight, paint, {.mipmaps = false});
}

} // namespace sidestreet::content::workshop
