/*
 * Builds the meshes of the rims and the tyre once, each in a near and a far version, and hangs
 * them on any number of wheels. A rim grows out of one row of numbers: a lathed ring, bars
 * repeated round the axle, and a hub set by the same height curve as the bars. Rim and tyre are
 * built with one transform and one bead radius, so they fit together with no further placing. A
 * row's index is also the rim's number and its place among a set's children.
 */
#include "content/cars/rims.h"

#include <array>
#include <string>
#include <vector>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

// A wheel is turned about y with its face up, and laid on its side at the end. Radii are shares of the tyre's radius,
// heights shares of its width.
namespace sidestreet::content {
namespace {

constexpr int kSides = 24;
constexpr int kFarSides = 10;
constexpr float kFarDistance = 16.0f; // m
constexpr float kBeadRadius = 0.76f;
constexpr float kFace = 0.47f;

// In the order of the rim materials that AddRimSet hands over: "Rim", "Polished", "Cap". Changing
// one without the other paints parts in the wrong material.
enum Submeshes { kTinted, kBright, kDark };

/// A bar from (radius, degrees off the spoke's line) to another such point.
struct Bar {
    Vec2 from, to;
    float from_width, to_width;
    // Twin has 5 spokes of one paired bar, which makes 10 bars.
    bool paired = false; // with its mirror image
};

struct RimDesign {
    std::string_view name;
    int spokes;
    std::vector<Bar> bars;
    float lip = 0.05f;     // width of the ring round the spokes
    float dish = 0.02f;    // how far the spokes' tips lie below it
    // Below 0 the hub stands above the tips: Classic climbs from 0.35 at the tips towards 0.41 at
    // the axle.
    float concave = 0.12f; // how far the hub lies below the tips
    float hub = 0.2f;      // radius
    bool polished_lip = false;
};

// Fields left out keep the defaults of RimDesign. Rims are picked by index, so a row put in the
// middle renumbers those after it, and kRimCount has to grow with the table: too few rows would
// leave nameless rims without spokes.
const std::array<RimDesign, kRimCount>& Designs() {
    static const std::array<RimDesign, kRimCount> designs{{
        {"Star", 5, {{{0.1f, 0}, {0.74f, 0}, 0.2f, 0.14f}}},
        {"Twin", 5, {{{0.12f, 16}, {0.74f, 8}, 0.075f, 0.055f, true}}},
        {"Classic", 8, {{{0.1f, 0}, {0.68f, 0}, 0.1f, 0.13f}}, 0.11f, 0.12f, -0.06f, 0.24f, true},
        {"Needle", 14, {{{0.15f, 0}, {0.74f, 0}, 0.05f, 0.04f}}, 0.04f, 0.02f, 0.08f},
        {"Quarry", 6, {{{0.1f, 0}, {0.7f, 0}, 0.22f, 0.2f}}, 0.13f, 0.12f, 0.0f, 0.3f},
        {"Gravel", 12, {{{0.3f, 0}, {0.72f, 0}, 0.12f, 0.14f}}, 0.09f, 0.02f, -0.03f, 0.44f},
        {"Dragway", 5, {{{0.1f, 0}, {0.66f, 0}, 0.24f, 0.1f}}, 0.13f, 0.24f, -0.12f, 0.2f, true},
        {"Fork",
         7,
         {{{0.12f, 0}, {0.44f, 0}, 0.09f, 0.07f}, {{0.4f, 1}, {0.74f, 12}, 0.05f, 0.04f, true}},
         0.04f,
         0.02f,
         0.18f},
        {"Lattice", 10, {{{0.22f, 0}, {0.66f, 27}, 0.04f, 0.035f, true}}, 0.13f, 0.13f, 0.0f, 0.27f, true},
        {"Turbine", 11, {{{0.15f, 0}, {0.74f, 26}, 0.07f, 0.12f}}, 0.04f, 0.02f, 0.1f},
        {"Trident", 3, {{{0.1f, 30}, {0.72f, 9}, 0.2f, 0.2f, true}}, 0.09f, 0.06f, 0.03f, 0.26f, true},
        {"Blade",
         5,
         {{{0.12f, 0}, {0.74f, 19}, 0.075f, 0.045f, true}, {{0.3f, 0}, {0.74f, 0}, 0.03f, 0.02f}},
         0.035f,
         0.01f,
         0.26f,
         0.16f},
    }};
    return designs;
}

MeshBuilder WheelBuilder() {
    MeshBuilder builder;
    // Turns +y to +x, so the face that was up looks out along the axle.
    builder.SetTransform(Compose({}, Euler(0, 0, -90)));
    return builder;
}

float SpokeHeight(const RimDesign& rim, float radius) {
    // 0 at the ring's inner edge, 1 at the axle. For Star that edge is at 0.71, so a radius of 0.1
    // gives 0.86 and a height of 0.47 - 0.02 - 0.12 * 0.86 = 0.347. Bars run a little past the
    // edge, to 0.74 here, and the clamp keeps them level there.
    const float inward = 1.0f - std::min(1.0f, radius / (kBeadRadius - rim.lip));
    return kFace - rim.dish - rim.concave * inward;
}

void AddBar(MeshBuilder& builder, const RimDesign& rim, const Bar& bar, bool far) {
    const auto place = [&](Vec2 polar) {
        return Euler(0, polar.y, 0) * Vec3{0.0f, SpokeHeight(rim, polar.x), polar.x};
    };
    const Vec3 from = place(bar.from), to = place(bar.to);
    // Half a unit long and level even where the bar slopes, so that a width counts in full from
    // edge to edge. The bar's ends must differ in more than height, or there is no direction to
    // normalize.
    const Vec3 side = glm::normalize(glm::cross(kUp, to - from)) * 0.5f;
    const Vec3 a = side * bar.from_width, b = side * bar.to_width;
    builder.SetColor(kWhite);
    if (far) return builder.Quad(from - a, to - b, to + b, from + a);

    // A narrow face between two bevels, which catch the light, on dark flanks.
    const Vec3 bevel = kUp * -0.025f, depth = kUp * -0.16f;
    builder.Quad(from - a * 0.55f, to - b * 0.55f, to + b * 0.55f, from + a * 0.55f);
    builder.SetColor(Color::Grey(0.82f));
    builder.Quad(from - a + bevel, to - b + bevel, to - b * 0.55f, from - a * 0.55f);
    builder.Quad(from + a * 0.55f, to + b * 0.55f, to + b + bevel, from + a + bevel);
    builder.SetColor(Color::Grey(0.42f));
    builder.Quad(from - a + depth, to - b + depth, to - b + bevel, from - a + bevel);
    builder.Quad(from + a + bevel, to + b + bevel, to + b + depth, from + a + depth);
}

void AddHub(MeshBuilder& builder, const RimDesign& rim) {
    // High enough to cover the spokes' roots whichever way they slope: the hub's edge is the
    // higher point where concave is positive, the inner one where it is negative.
    const float top = std::max(SpokeHeight(rim, rim.hub), SpokeHeight(rim, 0.1f)) + 0.008f;
    builder.SetSubmesh(kTinted).SetColor(kWhite);
    builder.Lathe({{rim.hub + 0.02f, top - 0.1f}, {rim.hub, top}, {0.0f, top}}, 15);
    builder.SetSubmesh(kDark).SetColor(Color::Grey(0.07f));
    builder.Lathe({{0.075f, top}, {0.065f, top + 0.03f}, {0.0f, top + 0.03f}}, 8);
    // The nuts sit at one radius in all designs, outside the cap's 0.075 and inside the narrowest
    // hub, Blade's 0.16. A hub much smaller than that would leave them hanging over its edge.
    for (int nut = 0; nut < 5; ++nut) {
        builder.Push({}, Euler(0, nut * 72.0f + 36.0f, 0)).Floor({0.0f, top + 0.006f, 0.125f}, Vec2{0.04f});
        builder.Pop();
    }
}

MeshRef RimMesh(const RimDesign& rim, bool far) {
    MeshBuilder builder = WheelBuilder();
    const float inner = kBeadRadius - rim.lip;
    builder.SetSubmesh(rim.polished_lip ? kBright : kTinted);
    if (far) {
        builder.Lathe({{kBeadRadius + 0.02f, kFace + 0.02f}, {inner - 0.02f, kFace - rim.dish}}, kFarSides);
    } else {
        builder.Lathe(
            {{kBeadRadius + 0.01f, kFace}, {kBeadRadius - 0.025f, kFace + 0.025f}, {inner, kFace - rim.dish - 0.01f}},
            kSides, 30.0f);
        // The barrel behind the ring stays in the tinted material even where the lip is polished.
        // It ends at -0.05, just past the dark disc that TyreMesh puts at -0.04, so no gap shows
        // between them.
        builder.SetSubmesh(kTinted).SetColor(Color::Grey(0.32f));
        builder.Lathe({{inner, kFace - rim.dish - 0.01f}, {inner - 0.01f, -0.05f}}, kSides);
    }

    // Needed for the far mesh, where a polished ring would otherwise pass its material on to the
    // spokes.
    builder.SetSubmesh(kTinted);
    for (int spoke = 0; spoke < rim.spokes; ++spoke) {
        builder.Push({}, Euler(0, 360.0f * spoke / rim.spokes, 0));
        for (const Bar& bar : rim.bars) {
            const auto add = [&] { AddBar(builder, rim, bar, far); };
            bar.paired ? builder.BothSides(add) : add();
        }
        builder.Pop();
    }
    if (far) {
        builder.Lathe({{rim.hub, SpokeHeight(rim, rim.hub)}, {0.0f, SpokeHeight(rim, 0.0f)}}, 5);
    } else {
        AddHub(builder, rim);
    }
    return builder.Build();
}

/// The tyre, with the dark inside of the wheel and the brake disc.
MeshRef TyreMesh(bool far) {
    MeshBuilder builder = WheelBuilder();
    builder.SetColor(Color::Grey(0.12f));
    if (far) {
        builder.Lathe({{0.0f, -0.5f}, {1.0f, -0.45f}, {1.0f, 0.42f}, {kBeadRadius, 0.5f}}, kFarSides);
        builder.SetColor(Color::Grey(0.04f)).Lathe({{kBeadRadius, 0.4f}, {0.0f, 0.0f}}, kFarSides);
        return builder.Build();
    }
    builder.Lathe({{0.0f, -0.45f}, {0.93f, -0.5f}, {1.0f, -0.36f}}, kSides, 70.0f);
    builder.Lathe({{1.0f, 0.36f}, {0.955f, 0.47f}, {0.85f, 0.51f}, {kBeadRadius, kFace - 0.01f}}, kSides, 70.0f);
    // Marks where the tread's vertices begin, so that the edit below leaves the sidewalls alone.
    const std::uint32_t tread = builder.VertexCount();
    builder.Lathe({{1.0f, -0.36f}, {1.005f, -0.15f}, {1.005f, 0.0f}, {1.005f, 0.15f}, {1.0f, 0.36f}}, kSides, 70.0f);
    builder.Edit(tread, [](Vertex& vertex) {
        // The wheel already lies on its side, so x runs across the tread. Of its five rings only
        // those at -0.15 and 0.15 turn dark; the one at 0 keeps the band between the grooves from
        // going dark as well.
        const bool groove = std::abs(std::abs(vertex.position.x) - 0.15f) < 0.01f;
        vertex.color = Color::Grey(groove ? 0.06f : 0.14f);
    });
    builder.SetColor(Color::Grey(0.025f)).Lathe({{kBeadRadius + 0.02f, -0.04f}, {0.0f, -0.04f}}, 12);
    // Submesh 1 is "Disc" in the tyre's materials. As part of the tyre's mesh, the disc turns with
    // the wheel.
    builder.SetSubmesh(1).SetColor(Color::Grey(0.3f)).Lathe({{0.58f, 0.06f}, {0.33f, 0.06f}}, 18);
    builder.SetColor(Color::Grey(0.14f)).Lathe({{0.33f, 0.06f}, {0.0f, 0.2f}}, 18);
    return builder.Build();
}

struct WheelMeshes {
    MeshRef near, far;
};

// `materials` must follow the submesh order of the meshes, as both versions are drawn with the
// same list.
Node& AddWheelPart(Node& parent, std::string_view name, const WheelMeshes& meshes, std::vector<Material> materials) {
    Node& node = parent.AddChild(std::string(name));
    MeshRenderer& renderer = node.Add<MeshRenderer>(meshes.near, std::move(materials));
    renderer.far_mesh = meshes.far;
    renderer.far_mesh_distance = kFarDistance;
    return node;
}

} // namespace

// Throws std::out_of_range for a number outside the table, negative ones included.
std::string_view RimName(int rim) {
    return Designs().at(rim).name;
}

void AddRimSet(Node& set) {
    // The first call builds all the meshes, which makes it far slower than later ones; those only
    // add nodes that refer to the same meshes.
    static const std::vector<WheelMeshes> rims = [] {
        std::vector<WheelMeshes> meshes;
        for (const RimDesign& rim : Designs()) meshes.push_back({RimMesh(rim, false), RimMesh(rim, true)});
        return meshes;
    }();
    static const WheelMeshes tyre{TyreMesh(false), TyreMesh(true)};

    for (int rim = 0; rim < kRimCount; ++rim) {
        AddWheelPart(set, RimName(rim), rims[rim],
                     {{.name = "Rim", .shading = Shading::Metal, .gloss = 0.1f},
                      {.name = "Polished", .shading = Shading::Metal, .gloss = 0.4f},
                      {.name = "Cap"}})
            .SetActive(rim == 0);
    }
    AddWheelPart(set, "Tyre", tyre, {{.name = "Rubber"}, {.name = "Disc", .shading = Shading::Metal, .gloss = 0.2f}});
}

} // namespace sidestreet::content
