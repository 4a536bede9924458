#pragma once

#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

namespace sidestreet {

class Node;

/// A still life: meshes as they stood at one moment, and how they are seen. It is drawn on a clear background.
struct Snapshot {
    struct Item {
        MeshRef mesh;
        std::vector<Material> materials;
        Mat4 transform{1.0f};
    };

    View view{};
    Lighting lighting{};
    std::vector<Item> items{};

    /// Adds the switched-on mesh renderers of `root`, active or not, and of its active descendants, placed relative to
    /// `root`. The nodes may go afterwards.
    void Add(const Node& root);
};

/// A texture that remembers what was last drawn into it. It is rasterised only when something shows it, and a livery
/// only as finely as it can be seen, so its size is an upper limit and recording costs next to nothing.
class RenderTexture final : public Texture {
public:
    using Content = std::variant<DrawList, Snapshot>;

    RenderTexture(int width, int height) : Texture(width, height, {}) {}

    /// Recording the same list again changes nothing.
    void Record(const DrawList& list);
    void Record(Snapshot snapshot);
    const Content& Recorded() const { return content_; }

private:
    Content content_;
};

} // namespace sidestreet
