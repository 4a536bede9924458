#pragma once

#include <string>

#include "engine/core/ambient.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// Anti-aliasing.
enum class EdgeSmoothing {
    None,
    Affordable, // multisampling, but only a filter where a software rasteriser draws a deep scene
    Best,       // multisampling
};

/// What is done to the picture of the world before the UI goes over it. The default does nothing.
struct PostProfile {
    std::string name{};
    EdgeSmoothing smoothing = EdgeSmoothing::None;
    float bloom = 0.0f;    // how strongly bright things bleed, 0 to 1
    float vignette = 0.0f; // how much the corners darken, 0 to 1
    float contrast = 1.0f;
    float saturation = 1.0f;
};

/// How the world is drawn. It belongs to the application, so what one scene sets holds in the next.
struct RenderSettings : Ambient<RenderSettings> {
    static RenderSettings& Active() { return Current(); }

    float render_scale = 1.0f; // of the window's width and height; the UI is always drawn at full size
    /// The size of the world's picture in a window of `window` pixels.
    glm::ivec2 WorldSize(glm::ivec2 window) const;
    PostProfile profile{};
};

/// A scene's handle on the post-processing.
class PostVolume : public Component {
public:
    /// Holds until another is set, beyond the end of the volume's scene.
    void SetProfile(const PostProfile& profile) { RenderSettings::Active().profile = profile; }
    const PostProfile& Profile() const { return RenderSettings::Active().profile; }
};

} // namespace sidestreet
