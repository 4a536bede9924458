/*
 * Makes a texture that can be drawn into, with depth and multisampling where the format asks for
 * them. `Shape` must come before `Bind`, which aims drawing at the samples or straight at the
 * texture, and `Resolve` then carries the samples over into the texture. These calls change the
 * bound framebuffer, so a caller with another one in mind has to bind it again.
 */
#include "engine/render/gl/target.h"

#include <glm/common.hpp>

namespace sidestreet::gl {
namespace {

constexpr int kSamples = 4; // every OpenGL ES 3 driver has this many

// Attaches to whichever framebuffer is bound at the call; 0 samples give ordinary storage.
void AttachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum kind, const Target::Format& format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.multisampled ? kSamples : 0, kind, format.size.x,
                                     format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

} // namespace

void Target::Shape(const Format& format) {
    // Storage from glTexStorage2D cannot be resized, so a new format starts from fresh objects.
    if (format == format_) return;
    *this = Target{};
    format_ = format;

    glBindTexture(GL_TEXTURE_2D, picture_.Name());
    glTexStorage2D(GL_TEXTURE_2D, format.mipmaps ? MipmapLevels(format.size.x, format.size.y) : 1, GL_RGBA8,
                   format.size.x, format.size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Name(), 0);

    if (format.multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, samples_framebuffer_.Name());
        AttachStorage(samples_, GL_COLOR_ATTACHMENT0, GL_RGBA8, format);
    }
    // The framebuffer bound last gets the depth: that of the samples when multisampled, since
    // attachments must agree in sample count, otherwise the picture's own.
    if (format.depth) AttachStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, format_.multisampled ? samples_framebuffer_.Name() : framebuffer_.Name());
    glViewport(0, 0, format_.size.x, format_.size.y);
}

void Target::Resolve() const {
    if (!format_.multisampled) return;
    const glm::ivec2 size = format_.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples_framebuffer_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::CopyDepthTo(const Target& to, glm::vec4 area) const {
    // With a source 640 wide and an area from 0.25 to 0.75 across, columns 160 to 480 go into 80
    // to 240 of a target 320 wide.
    const auto pixels = [&](glm::ivec2 size) { return glm::ivec4{glm::round(area * glm::vec4{size, size})}; };
    const glm::ivec4 from = pixels(format_.size), into = pixels(to.format_.size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer_.Name());
    glBlitFramebuffer(from.x, from.y, from.z, from.w, into.x, into.y, into.z, into.w, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

} // namespace sidestreet::gl
