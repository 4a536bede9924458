/*
 * Converts finished shells into meshes and materials that a scene node can draw. ToArt finds which
 * surfaces the near and far shells use, makes one material for each, and has ToMesh sort the
 * facets into submeshes in that same order. PutOn then hands the result to a renderer. The grille
 * patterns are painted on first use and shared from then on, while each call of PlateTexture
 * paints a new plate.
 */
#include "content/cars/bodywork/meshing.h"

#include <string>

#include "content/art/painter.h"
#include "content/cars/bodies.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace sidestreet::content::bodywork {
namespace {

constexpr int kPatternPixels = 64;

const TextureRef& HoneycombTexture() {
    static const TextureRef texture =
        PaintTexture(kPatternPixels, kPatternPixels,
                     [](Painter& painter) {
                         painter.Rect({}, painter.size()).Fill(kWhite);
                         // Cells stand 32 pixels apart, and odd rows are shifted by 16. Four rows
                         // of 16 fill the 64 pixels, so row 4 repeats row 0 and column 2 repeats
                         // column 0; these extra cells complete the ones cut by the edge and make
                         // the tile seamless.
                         for (int row = 0; row <= 4; ++row) {
                             for (int column = 0; column <= 2; ++column) {
                                 const Vec2 c{column * 32.0f + row % 2 * 16.0f, row * 16.0f};
                                 painter.Polygon({c + Vec2{0, -9}, c + Vec2{14, -3}, c + Vec2{14, 3}, c + Vec2{0, 9},
                                                  c + Vec2{-14, 3}, c + Vec2{-14, -3}});
                             }
                         }
                         // One fill covers all the cells gathered above and leaves the white
                         // ground as a web, 4 pixels wide between neighbours in a row.
                         painter.Fill(Color::Grey(0.04f));
                     },
                     {.repeat = true});
    return texture;
}

const TextureRef& SlatsTexture() {
    static const TextureRef texture =
        PaintTexture(kPatternPixels, kPatternPixels,
                     [](Painter& painter) {
                         painter.Rect({}, painter.size()).Fill(Color::Grey(0.04f));
                         // Each period of 16 pixels is a slat of 8, fading downward, and a dark
                         // gap of 8. Four of them fill the tile exactly, which keeps the repeat
                         // even.
                         for (float y = 0; y < kPatternPixels; y += 16) {
                             painter.Rect({0, y}, {kPatternPixels, 8})
                                 .Fill(Paint::Linear({0, y}, {0, y + 8}, {{0, kWhite}, {1, Color::Grey(0.35f)}}));
                         }
                     },
                     {.repeat = true});
    return texture;
}

// Only the two kinds of glass set a colour here; the other finishes bring theirs in the vertices,
// so that differently coloured parts can share a material. `plate` matters to Surface::Plate
// alone.
Material MaterialOf(Surface surface, const TextureRef& plate) {
    constexpr Color kTint{0.045f, 0.07f, 0.1f};
    switch (surface) {
        case Surface::Paint:
            return {.name = "Body", .shading = Shading::Paint};
        case Surface::Matte:
            return {.name = "Trim"};
        case Surface::Gloss:
            return {.name = "Gloss", .shading = Shading::Glossy, .gloss = 0.55f};
        case Surface::Glass:
            return {.name = "Glass", .shading = Shading::Glass, .color = kTint};
        case Surface::ClearGlass:
            return {.name = "Window", .shading = Shading::Glass, .color = kTint.WithAlpha(0.62f)};
        case Surface::Metal:
            return {.name = "Metal", .shading = Shading::Metal, .gloss = 0.45f};
        case Surface::Honeycomb:
            return {.name = "Honeycomb", .texture = HoneycombTexture()};
        case Surface::Slats:
            return {.name = "Slats", .texture = SlatsTexture()};
        case Surface::Plate:
            return {.name = "Plate", .texture = plate, .emission = Color::Grey(0.2f)};
        case Surface::Lamp:
            return {.name = "Lamps", .shading = Shading::Unlit};
        case Surface::Brake:
            return {.name = "brakes", .emission = Color::Grey(kBrakeLampLow)};
    }
    return {};
}

// Corners are not shared between facets, since each has its own normal, texture place and colour.
// An empty shell gives a null mesh, which PutOn tests for.
MeshRef ToMesh(const Shell& shell, Vec3 origin, const std::vector<Surface>& surfaces) {
    if (shell.empty()) return {};
    Mesh mesh;
    mesh.vertices.reserve(shell.size() * 3);
    for (const Surface surface : surfaces) {
        const auto first = static_cast<std::uint32_t>(mesh.indices.size());
        for (const Facet& facet : shell) {
            if (facet.finish.surface != surface) continue;
            for (const Corner& corner : facet.corners) {
                mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
                // The finish's colour and the corner's shade are multiplied into the vertex, so
                // neither needs a material of its own.
                mesh.vertices.push_back({corner.position - origin, Normalized(corner.normal), corner.uv,
                                         Color::FromRgb(facet.finish.color * corner.shade)});
            }
        }
        // Added even when the shell has no facet of this surface, because submesh and material are
        // matched by position.
        mesh.submeshes.push_back({first, static_cast<std::uint32_t>(mesh.indices.size()) - first});
    }
    return Share(std::move(mesh));
}

} // namespace

void Art::PutOn(Node& node) const {
    if (!mesh) return;
    MeshRenderer& renderer = node.Add<MeshRenderer>(mesh, materials);
    if (!far_mesh) return;
    renderer.far_mesh = far_mesh;
    renderer.far_mesh_distance = far_distance;
}

Art ToArt(const Shell& shell, Vec3 origin, const TextureRef& plate) {
    return ToArt(shell, {}, origin, plate);
}

Art ToArt(const Shell& shell, const Shell& far, Vec3 origin, const TextureRef& plate) {
    std::vector<Surface> surfaces;
    std::vector<Material> materials;
    for (int index = 0; index < kSurfaceCount; ++index) {
        const auto surface = static_cast<Surface>(index);
        const auto uses = [&](const Facet& facet) { return facet.finish.surface == surface; };
        // A surface is kept if either shell uses it. Both meshes are drawn with the same list of
        // materials, so they must agree on its order.
        if (std::ranges::none_of(shell, uses) && std::ranges::none_of(far, uses)) continue;
        surfaces.push_back(surface);
        materials.push_back(MaterialOf(surface, plate));
    }
    return {ToMesh(shell, origin, surfaces), std::move(materials), ToMesh(far, origin, surfaces)};
}

TextureRef PlateTexture(std::string_view text) {
    // Laid out on a plate of 192 by 48 and painted a third larger, and tiled like the car's patterns although it is
    // drawn once: a software rasteriser then samples it with code that it has already translated for those. A white
    // sliver stays left of the band, so that the filter blends each edge with the same white across the seam.
    const TextureOptions options{.repeat = true};
    return PaintTexture(
        256, 64,
        [text = std::string(text)](Painter& painter) {
            // Scaling by 4/3 takes the 192 by 48 layout to the 256 by 64 pixels of the texture.
            painter.Scale(Vec2{4.0f / 3.0f});
            painter.Rect({}, {192, 48}).Fill(Color::Hex(0xF2F0E6));
            painter.Rect({1.5f, 0}, {14.5f, 48}).Fill(Color::Hex(0xFF5A2B));
            // The text is centred between the band's right edge at 16 and the plate's at 192: (16
            // + 192) / 2 = 104. The limit of 160 leaves at least 8 on either side.
            painter.Text(text, {104, 24}, {.size = 42, .max_width = 160}, Color::Hex(0x16181D));
        },
        options);
}

} // namespace sidestreet::content::bodywork
