/*
 * Wraps OpenGL names in move-only owners, which make no OpenGL call until `Name()` is first asked,
 * so they can be declared before a context is current.
 */
#pragma once

#include <epoxy/gl.h>
#include <bit>
#include <utility>

namespace sidestreet::gl {

/// Owns one OpenGL object, made on first use. `Make` and `Free` are the library's function pointers for its kind.
template <auto* Make, auto* Free>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    // The old name passes to `other` and is freed when that dies, not here.
    Object& operator=(Object&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Object() {
        if (name_ != 0) (*Free)(1, &name_);
    }

    GLuint Name() const {
        if (name_ == 0) (*Make)(1, &name_);
        return name_;
    }

private:
    mutable GLuint name_ = 0;
};

using Buffer = Object<&glGenBuffers, &glDeleteBuffers>;
using Framebuffer = Object<&glGenFramebuffers, &glDeleteFramebuffers>;
using Image = Object<&glGenTextures, &glDeleteTextures>;
using Pipeline = Object<&glGenProgramPipelines, &glDeleteProgramPipelines>;
using Renderbuffer = Object<&glGenRenderbuffers, &glDeleteRenderbuffers>;
using VertexArray = Object<&glGenVertexArrays, &glDeleteVertexArrays>;

// The OR has as many bits as the larger side: 300 by 200 gives 492, so 9 levels, from 300 down to
// 1.
inline int MipmapLevels(int width, int height) {
    return std::bit_width(static_cast<unsigned>(width | height));
}

} // namespace sidestreet::gl
