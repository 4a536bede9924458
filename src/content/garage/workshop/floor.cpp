/*
 * Paints the workshop floor: resin tiles and markings, darkened by light computed from the walls,
 * with a glowing ring round the stage on top. FloorTexture sets the scale so that the same drawing
 * serves any half width, then runs the steps in that order.
 */
#include "content/art/painter.h"
#include "content/garage/workshop/room.h"

// The floor is painted in centimetres from its middle.
namespace sidestreet::content::workshop {
namespace {

constexpr float kEdge = kHalfWidth * 100;
constexpr float kStageRadius = 330;
constexpr float kTile = 110;
constexpr Color kResin = Color::Hex(0x7c808c);

Vec3 LightOnFloor(Vec2 point) {
    const Vec3 position{point.x, 0, point.y};
    Vec3 light{0.52f * std::exp(-std::pow(glm::length(point) / 4.6f, 2.6f))};
    // Each wall lights its own side, and they share the middle.
    for (const Wall wall : kWalls) {
        // The conjugate undoes the wall's rotation, so in `local` the wall is always toward +z.
        const Vec3 local = glm::conjugate(Facing(wall)) * position;
        // Five metres straight toward a wall this is 1 for that wall and 0 for the others. At the
        // middle, and on the diagonal between two walls, it is 0.5.
        const float nearness = glm::smoothstep(-2.0f, 2.0f, local.z - std::abs(local.x));
        light += LightOn(wall, local, kUp) * nearness * 0.55f * (1 - 0.6f * glm::smoothstep(7.3f, 8.2f, local.z));
    }
    return light;
}

void PaintMarkings(Painter& painter) {
    painter.Rect(Vec2{-kEdge}, Vec2{2 * kEdge}).Fill(kResin);
    for (float at = -kEdge; at <= kEdge; at += kTile)
        painter.Line({at, -kEdge}, {at, kEdge}).Line({-kEdge, at}, {kEdge, at});
    painter.Stroke(kResin.Shaded(0.72f), 2, Painter::Ends::kSquare);
    painter.Rect(Vec2{-715}, Vec2{1430}, 40).Stroke(Color::Hex(0xffcc38), 10);

    painter.Circle({}, kStageRadius + 26).Fill(Color::Hex(0x2c2e36));
    // Leaves a dark channel from 322 to 356, whose middle, 339, is where PaintRingLight puts its
    // tube.
    painter.Circle({}, kStageRadius - 8).Fill(kResin.Shaded(0.92f));
    painter.Circle({}, kStageRadius - 62).Stroke(kResin.Shaded(0.76f), 2);
    for (int tick = 0; tick < 72; ++tick) {
        // 72 ticks at 5 degrees close the circle, and every sixth is longer: 28 instead of 10.
        // Save and Restore keep the rotations from adding up.
        painter.Save().Rotate(tick * 5.0f).Line({kStageRadius - 20, 0}, {kStageRadius - (tick % 6 ? 30 : 48), 0});
        painter.Stroke(kResin.Shaded(1.3f), 2, Painter::Ends::kSquare).Restore();
    }
}

// The glow is a stroke from 279 to 399 cm whose gradient is clear up to 294, peaks at 339 and is
// clear again at 399, so it shows no hard edge. It also ends just inside the stage texture, which
// reaches 400.
void PaintRingLight(Painter& painter) {
    const float radius = kStageRadius + 9, outer = radius + 60;
    const Color clear = kHotNeon.WithAlpha(0);
    painter.Circle({}, radius)
        .Stroke(Paint::Radial({}, outer,
                              {{1 - 105 / outer, clear},
                               {1 - 74 / outer, kHotNeon.WithAlpha(0.12f)},
                               {radius / outer, kHotNeon.WithAlpha(0.5f)},
                               {1 - 46 / outer, kHotNeon.WithAlpha(0.12f)},
                               {1, clear}}),
                120);
    painter.Circle({}, radius).Stroke(kHotNeon, 7).Circle({}, radius).Stroke(Color::Hex(0xffd8b0), 3);
}

} // namespace

TextureRef FloorTexture(float half_width, int size) {
    return PaintTexture(size, size, [half_width](Painter& painter) {
        // Puts the origin in the middle and makes one unit a centimetre: 1024 pixels over a half
        // width of 4 m give 1.28 pixels each.
        painter.Translate(painter.size() / 2.0f).Scale(painter.size() / (half_width * 200));
        PaintMarkings(painter);
        const float reach = kHalfWidth + 0.3f;
        // The light map spans the whole room at any `half_width`, so both floor textures take
        // their shading from the same map.
        const Bitmap light = Bitmap::FromFormula(
            72, 72, [&](Vec2 uv) { return Color::FromRgb(LightOnFloor((uv * 2.0f - 1.0f) * reach)); });
        painter.Save()
            .SetBlend(Painter::Blend::kMultiply)
            .Picture(light, Vec2{-reach * 100}, Vec2{reach * 200})
            .Restore();
        // Painted after the multiply, so the room's shading does not dim the neon.
        PaintRingLight(painter);
    });
}

} // namespace sidestreet::content::workshop
