#pragma once

#include "engine/render/texture.h"

// Small textures. All repeat but the palm frond, and the grey ones take their colour from the mesh.
namespace sidestreet::content::city {

TextureRef PaintAsphalt();
/// Square flags, for pavements of granite or concrete.
TextureRef PaintPaving();
/// Rounded setts in rows.
TextureRef PaintCobbles();
/// Brick pavers, laid in pairs that turn from one to the next.
TextureRef PaintPavers();
/// Two kerbstones along v; across, from u 0, the gutter's channel, the kerb's face from a quarter and its top from a
/// half.
TextureRef PaintKerb();
/// Soft mottling for grass, sand and concrete.
TextureRef PaintMottle();
/// Rows of clay tiles, the eaves at the bottom.
TextureRef PaintRoofTiles();

/// A light stripe and a dark one.
TextureRef PaintStripes();
/// The long side of a shipping container; a fifth at each end is blank, to serve for unlettered faces.
TextureRef PaintContainer();
/// One bay of iron railing, with holes.
TextureRef PaintRailing();
/// One bay of wire-mesh fence between two posts, with holes.
TextureRef PaintChainLink();
/// From its stalk at the bottom to its tip, with holes.
TextureRef PaintFrond();

} // namespace sidestreet::content::city
