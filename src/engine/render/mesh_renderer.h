#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace sidestreet {

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

/// Draws a mesh at its node: submesh i with material i, or with the last material when there are fewer.
class MeshRenderer : public Component {
public:
    static constexpr bool kCopyable = true;

    MeshRenderer() = default;
    MeshRenderer(MeshRef mesh, Material material) : mesh(std::move(mesh)), materials{std::move(material)} {}
    MeshRenderer(MeshRef mesh, std::vector<Material> materials)
        : mesh(std::move(mesh)), materials(std::move(materials)) {}

    /// Without a mesh, the node's position.
    Bounds WorldBounds() const;
    /// Whether the main camera has it in view and in range now. Worked out on the spot, whether or not frames are
    /// drawn.
    bool IsVisible() const;

    template <class Edit>
    void ForMaterialsNamed(std::string_view part_of_name, Edit&& edit) {
        for (Material& material : materials) {
            if (material.NameContains(part_of_name)) edit(material);
        }
    }

    MeshRef mesh;
    std::vector<Material> materials;

    // Distances are in metres from the camera to the nearest point of the bounds.
    float draw_distance = kAnyDistance;
    MeshRef far_mesh; // stands in for `mesh` beyond `far_mesh_distance`, with the same materials
    float far_mesh_distance = kAnyDistance;

    /// Drawn level on the ground beneath its node however that tilts, and fading as it rises: a car's shadow and neon.
    bool lies_on_ground = false;
};

/// Shows the renderers on and under its node only while the camera is within a range of distances from the node.
/// A detailed model takes 0 to some distance, and its low-detail twin the rest.
class DetailRange : public Component {
public:
    static constexpr bool kCopyable = true;

    DetailRange(float from, float to) : from(from), to(to) {}

    bool Covers(float distance) const { return distance >= from && distance < to; }

    float from; // m
    float to;   // m
};

} // namespace sidestreet
