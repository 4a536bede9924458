#pragma once

#include <string_view>
#include <vector>

#include "content/cars/bodywork/shell.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace sidestreet {
class Node;
}

namespace sidestreet::content::bodywork {

inline constexpr float kFarDistance = 18.0f; // m

/// A mesh with the materials that a renderer of it starts with.
struct Art {
    MeshRef mesh;
    std::vector<Material> materials;
    MeshRef far_mesh{}; // stands in beyond `far_distance`, with the same materials
    float far_distance = kFarDistance;

    /// Gives the node a renderer, unless there is nothing to draw.
    void PutOn(Node& node) const;
};

/// One submesh for each surface in use, the paint first. `origin` is the point of the shell that becomes (0, 0, 0).
Art ToArt(const Shell& shell, Vec3 origin, const TextureRef& plate = {});

/// The same, with a cheaper shell to show from afar.
Art ToArt(const Shell& shell, const Shell& far, Vec3 origin, const TextureRef& plate);

TextureRef PlateTexture(std::string_view text);

} // namespace sidestreet::content::bodywork
