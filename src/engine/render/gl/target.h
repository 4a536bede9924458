#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/gl/objects.h"

namespace sidestreet::gl {

/// A picture to draw into and then sample.
class Target {
public:
    struct Format {
        glm::ivec2 size{0};
        bool depth = false;
        bool multisampled = false;
        bool mipmaps = false; // room for them

        bool operator==(const Format&) const = default;
    };

    /// Keeps the picture when the format is the same.
    void Shape(const Format& format);
    void Bind() const;
    /// Ends the drawing: blends the samples of a multisampled target into its picture.
    void Resolve() const;
    /// Scales the depth of `area`, corners in shares of its size, into the same part of `to`, so that what is drawn
    /// there is hidden by what was drawn here. Neither may be multisampled.
    void CopyDepthTo(const Target& to, glm::vec4 area) const;

    GLuint Picture() const { return picture_.Name(); }
    bool Multisampled() const { return format_.multisampled; }
    glm::ivec2 Size() const { return format_.size; }

private:
    Format format_;
    Image picture_;
    Framebuffer framebuffer_;
    Renderbuffer depth_;
    Renderbuffer samples_;
    Framebuffer samples_framebuffer_;
};

} // namespace sidestreet::gl
