/*
 * Builds the whole table of materials on the first request and then looks them up by the number of
 * the surface. The table lives until the program ends and is never changed, so callers may keep
 * the references.
 */
#include "content/city/scenery/surfaces.h"

#include <vector>

#include "content/city/textures/patterns.h"
#include "content/city/textures/shop_fronts.h"
#include "content/city/textures/signs.h"

namespace sidestreet::content::city {

const Material& MaterialOf(Surface surface) {
    // A local static is initialised once, even if several threads ask at the same time; the first
    // caller waits for all the painting calls.
    static const std::vector<Material> materials = [] {
        // In the order of `Surface`.
        std::vector<Material> list{
            {.name = "Asphalt", .texture = PaintAsphalt()},
            {.name = "Paving", .texture = PaintPaving()},
            {.name = "Cobbles", .texture = PaintCobbles()},
            {.name = "Pavers", .texture = PaintPavers()},
            {.name = "Kerb", .texture = PaintKerb()},
            {.name = "Mottle", .texture = PaintMottle()},
            {.name = "Road paint", .shading = Shading::Decal},
            {.name = "Water", .shading = Shading::Water},
            {.name = "Railing", .shading = Shading::Cutout, .texture = PaintRailing()},
            {.name = "Fence", .shading = Shading::Cutout, .texture = PaintChainLink()},
            {.name = "Plain"},
            {.name = "Bronze", .shading = Shading::Metal, .color = Color::Hex(0x9A6E3A), .gloss = 0.35f},
            {.name = "Frond", .shading = Shading::Cutout, .texture = PaintFrond()},
            {.name = "Canvas", .texture = PaintStripes()},
            {.name = "Roof tiles", .texture = PaintRoofTiles()},
            {.name = "Container", .texture = PaintContainer()},
            {.name = "Shop fronts", .shading = Shading::Window, .texture = PaintShopFronts()},
            {.name = "Signs", .texture = PaintSigns()},
        };
        // Facades must come last: the 18 entries above fill 0 to 17, so FirstFacade is 18 and
        // Brick, facade 3, lands at 21 as SurfaceOf expects.
        for (int i = 0; i < kFacadeCount; ++i) list.push_back({.name = "Facade", .texture = PaintFacade(Facade{i})});
        return list;
    }();
    // The index is not checked, so a new surface needs its entry above.
    return materials[static_cast<size_t>(surface)];
}

} // namespace sidestreet::content::city
