#pragma once

#include <array>

#include "engine/render/gl/gpu.h"
#include "engine/render/gl/program.h"

namespace sidestreet {
struct PostProfile;
}

namespace sidestreet::gl {

/// Carries a finished picture of the world onward: scaled, smoothed and graded.
class PostPass {
public:
    explicit PostPass(Gpu& gpu);

    /// Leaves the window bound.
    void DrawToWindow(const Target& scene, const PostProfile& profile, glm::ivec2 window_size);
    void Copy(const Target& from, const Target& to);

private:
    static void BindWindow(glm::ivec2 size);
    void Filter(const std::string& defines, const Target& from, const Target& to, Vec2 step);
    const Target& Bloom(const Target& scene);

    Gpu& gpu_;
    ProgramSet programs_;
    std::array<Target, 2> bloom_;
    Target graded_; // the picture graded at its own size, before it is stretched over the window
};

} // namespace sidestreet::gl
