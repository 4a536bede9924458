/*
 * Draws what guides a driver along the course: a gate at each checkpoint or the finish, and a
 * strip of chevrons on the road. A gate is one mesh whose submeshes separate solid light, sign,
 * blended curtain and, at the finish, chequers; the number given to SetSubmesh is the index into
 * the material list, so the two must keep the same order. The strip is cut into pieces with their
 * own renderers, so that far ones can be left out.
 */
#include "content/hud/course_markers.h"

#include "content/art/painter.h"
#include "content/art/theme.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

constexpr float kLift = 0.05f;         // m above the road
constexpr float kClearance = 6.2f;     // m under a gate
constexpr float kGateSeenFrom = 320;   // m
constexpr float kLineWidth = 2.4f;     // m
constexpr float kChevronSpacing = 5;   // m
constexpr size_t kPointsPerPiece = 16; // of the guide line, which is culled piece by piece
constexpr float kLineSeenFrom = 170;   // m

constexpr Color kFrame = Color::Hex(0x171a26);

TextureRef ChevronTexture() {
    // Painted on the first call and then shared by the pieces of the line.
    static const TextureRef texture =
        PaintTexture(128, 256,
                     [](Painter& painter) {
                         // The scale lets the shapes be given in 64 by 128 units on a texture
                         // twice that size.
                         painter.Scale({2, 2}).Rect({4, 0}, {56, 128}).Fill(theme::kCool.WithAlpha(0.13f));
                         painter.Polygon({{32, 24}, {60, 66}, {60, 104}, {32, 62}, {4, 104}, {4, 66}})
                             .Fill(theme::kCool.WithAlpha(0.85f));
                     },
                     {.repeat = true});
    return texture;
}

TextureRef ChequerTexture() {
    static const TextureRef texture = PaintTexture(
        64, 64,
        [](Painter& painter) {
            // Two opposite quarters share one white fill over the dark ground, which makes a tile
            // of two by two squares.
            painter.Rect({}, {64, 64}).Fill(theme::kInk).Rect({}, {32, 32}).Rect({32, 32}, {32, 32}).Fill(kWhite);
        },
        {.repeat = true});
    return texture;
}

TextureRef SignTexture(const char* text, Color background) {
    return PaintTexture(512, 96, [=](Painter& painter) {
        painter.Rect({}, painter.size()).Fill(background);
        painter.Text(text, painter.size() / 2.0f, {.size = 76, .max_width = 460, .italic = true});
    });
}

/// An upright panel that faces the oncoming cars.
void AddPanel(MeshBuilder& mesh, Vec3 center, Vec2 size) {
    const Vec3 half_x{size.x / 2, 0, 0};
    const Vec3 half_y{0, size.y / 2, 0};
    // The corners run clockwise from the lower left as an oncoming driver sees them, and
    // AddCurtain keeps the same order.
    mesh.Quad(center - half_x - half_y, center - half_x + half_y, center + half_x + half_y, center + half_x - half_y);
}

/// Strips of light up both sides of an opening and along its top.
void AddLights(MeshBuilder& mesh, Vec2 opening, Color light) {
    // At 0.7 deep the strips stand 5 cm proud of the arch's frame, front and back.
    mesh.SetColor(light).Box({0, opening.y - 0.2f, 0}, {opening.x, 0.55f, 0.7f});
    mesh.BothSides([&] { mesh.Box({opening.x / 2 - 0.1f, opening.y / 2, 0}, {0.55f, opening.y, 0.7f}, kSideFaces); });
    // Back to white, or the sign added next would be tinted by the light's colour.
    mesh.SetColor(kWhite);
}

/// A sheet of light that fades upward from the road.
void AddCurtain(MeshBuilder& mesh, float width, Color light) {
    // Alpha is 0.4 at the road and 0 at 1.4 m, and blending between the corners makes the fade.
    const auto corner = [&](float side, float height, float alpha) {
        return mesh.AddVertex({side * width / 2, height, 0}, -kForward, {}, light.WithAlpha(alpha));
    };
    const std::uint32_t corners[] = {corner(-1, 0, 0.4f), corner(-1, 1.4f, 0), corner(1, 1.4f, 0), corner(1, 0, 0.4f)};
    mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

MeshRenderer& AddCheckpointArch(Node& node, float width) {
    static const TextureRef sign = SignTexture("CHECKPOINT", kFrame);
    MeshBuilder mesh;
    constexpr float kBeam = 1.4f; // m
    constexpr float kTop = kClearance + kBeam;
    mesh.SetColor(kFrame).Box({0, kTop - kBeam / 2, 0}, {width, kBeam, 0.6f});
    // The posts' inner faces are at half the width, so the road keeps its full opening.
    mesh.BothSides([&] { mesh.Box({width / 2 + 0.35f, kTop / 2, 0}, {0.7f, kTop, 0.6f}, kStandingFaces); });
    AddLights(mesh, {width, kClearance}, theme::kCool);
    AddPanel(mesh.SetSubmesh(1), {0, kClearance + 0.75f, -0.33f}, {6.4f, 1.2f});
    AddCurtain(mesh.SetSubmesh(2), width, theme::kCool);
    return node.Add<MeshRenderer>(mesh.Build(), std::vector<Material>{{.shading = Shading::Unlit},
                                                                      {.shading = Shading::Unlit, .texture = sign},
                                                                      {.shading = Shading::Blended}});
}

// The gantry itself and the line on the road belong to the city; this dresses them for the race.
MeshRenderer& AddFinishBanner(Node& node, float width) {
    static const TextureRef sign = SignTexture("FINISH", theme::kAccentDeep);
    constexpr float kGantryUnderside = 7.2f; // m
    constexpr float kBanner = 1.7f;          // m
    constexpr float kMiddle = kGantryUnderside - kBanner / 2;
    const float span = width + 0.9f; // from post to post
    MeshBuilder mesh;
    AddLights(mesh, {span, kGantryUnderside - kBanner}, theme::kAccent);
    AddPanel(mesh.SetSubmesh(1), {0, kMiddle, -0.42f}, {9, kBanner});
    AddCurtain(mesh.SetSubmesh(2), span, theme::kAccent);
    // Rounding gives whole tiles that are nearly square: a road 10 m wide has a span of 10.9 and
    // gets 6. It is set after the other parts so that it touches the chequers alone. They lie
    // behind the 9 m sign and show at its ends.
    mesh.SetSubmesh(3).SetUvArea({{}, {std::round(span / kBanner), 1}});
    AddPanel(mesh, {0, kMiddle, -0.3f}, {span, kBanner});
    return node.Add<MeshRenderer>(mesh.Build(),
                                  std::vector<Material>{{.shading = Shading::Unlit},
                                                        {.shading = Shading::Unlit, .texture = sign},
                                                        {.shading = Shading::Blended},
                                                        {.shading = Shading::Unlit, .texture = ChequerTexture()}});
}

} // namespace

void AddGate(Node& checkpoint, const CourseCheckpoint& place, bool finish) {
    Node& gate = checkpoint.AddChild("gate");
    (finish ? AddFinishBanner(gate, place.width) : AddCheckpointArch(gate, place.width)).draw_distance = kGateSeenFrom;
}

void AddGuideLine(Node& parent, const Course& course) {
    const std::vector<Vec3>& line = course.centre_line;
    float travelled = 0;
    // Neighbouring pieces share a point, so no gap opens between them: 33 points give 0 to 16 and
    // 16 to 32. Fewer than two points give no piece.
    for (size_t first = 0; first + 1 < line.size(); first += kPointsPerPiece) {
        MeshBuilder mesh;
        for (size_t i = first; i <= std::min(first + kPointsPerPiece, line.size() - 1); ++i) {
            // `travelled` runs on across pieces, and the shared point is not counted twice, so the
            // chevrons continue without a jump.
            if (i > first) travelled += glm::distance(line[i - 1], line[i]);
            // The direction goes from the point before to the point after, which turns the edges
            // smoothly through bends. At either end of the line the point itself stands in for the
            // neighbour it lacks.
            const Vec3 ahead = Normalized(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]);
            const Vec3 to_edge = glm::cross(kUp, ahead) * (kLineWidth / 2);
            mesh.AddVertex(line[i] - to_edge + kUp * kLift, kUp, {0, travelled / kChevronSpacing});
            mesh.AddVertex(line[i] + to_edge + kUp * kLift, kUp, {1, travelled / kChevronSpacing});
            // Joins the last two pairs of vertices, left before right in each. After a piece's
            // second point that is 0, 2, 3, 1; its first point has no earlier pair to join.
            if (const std::uint32_t end = mesh.VertexCount(); i > first)
                mesh.AddQuad(end - 4, end - 2, end - 1, end - 3);
        }
        const Material chevrons{.shading = Shading::Blended, .texture = ChevronTexture()};
        parent.AddChild("piece").Add<MeshRenderer>(mesh.Build(), chevrons).draw_distance = kLineSeenFrom;
    }
}

} // namespace sidestreet::content
