/*
 * Keeps the driver's copies of meshes and textures and makes the draw calls. `DrawMesh` and `Bind`
 * create a copy when it is first needed, `Bind` also brings a changed texture up to date, and
 * `BeginFrame` and `KeepOnly` drop copies. A software rasteriser gets meshes straight from memory
 * instead. Draws end in `DrawTriangles` or `DrawFullScreen`, which count them and, while
 * `recorded_` is set, note their recipes.
 */
#include "engine/render/gl/gpu.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/render/gl/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_painters.h"

namespace sidestreet::gl {
namespace {

constexpr int kSmallTarget = 512; // texels across; an icon is worth keeping, a livery that has driven off is not
constexpr int kIdleFrames = 30;
constexpr float kAnisotropy = 8.0f;

/// Of the current context, whose window's picture is bound.
DriverModel ModelOfContext() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    GLint alpha_bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                          &alpha_bits);
    // GL may return null for the name; an empty one then counts as hardware.
    return {name ? name : "", alpha_bits};
}

// These are Mesa's rasterisers that run on the processor.
bool NamesSoftware(std::string_view driver) {
    return driver.find("llvmpipe") != driver.npos || driver.find("softpipe") != driver.npos;
}

/// So that filtering never bleeds the colour of a clear texel into its neighbours.
void MultiplyByAlpha(Bitmap& bitmap) {
    for (std::uint8_t *pixel = bitmap.rgba.data(), *end = pixel + bitmap.rgba.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101, where plain
        // division would give 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

Bitmap ToTexels(Bitmap bitmap, const Texture& texture) {
    // GL counts rows from the bottom, bitmaps from the top.
    FlipRows(bitmap);
    if (!texture.Options().glows) MultiplyByAlpha(bitmap);
    return bitmap;
}

Bitmap TexelsOf(const Texture& texture) {
    return ToTexels(texture.Pixels(), texture);
}

/// Stands in for no texture. With none bound the driver would read black too, but it describes the empty unit to
/// its shader translator differently each run, so the translations it keeps on disk would never be found again.
const TextureRef& Black() {
    static const TextureRef black =
        Texture::FromBitmap({2, 2, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}}, {.mipmaps = false});
    return black;
}

/// `start` is an offset into the bound buffer or, with none bound, an address.
void DescribeVertices(std::uintptr_t start) {
    const auto field = [&](std::size_t offset) { return BufferOffset(start + offset); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, uv)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, color)));
    for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
}

} // namespace

// The vertex array keeps the attributes and the index buffer, so binding `layout` is enough to
// draw from the copy later.
void MeshCopy::Upload(const Mesh& mesh, GLenum usage) {
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * sizeof(Vertex), mesh.vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh.indices) * sizeof(std::uint32_t), mesh.indices.data(), usage);
    DescribeVertices(0);
}

// Needs a current context. `software_` is worked out from `model_`, and `anisotropic_` from
// `software_`, so the members have to be declared in that order.
Gpu::Gpu()
    : model_(ModelOfContext()),
      software_(NamesSoftware(model_.driver)),
      anisotropic_(!software_ && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")),
      copying_("post") {
    glDisable(GL_DITHER);
}

void Gpu::BeginFrame() {
    meshes_.Sweep();
    ++frame_;
    // Frees large render targets that have gone unused. One last used in frame 100 stays through
    // frame 130 and goes in frame 131. Copies of ordinary textures are not touched here.
    textures_.Sweep([&](const Texture*, const TextureCopy& copy) {
        return copy.target && copy.target->Size().x > kSmallTarget && frame_ - copy.last_used > kIdleFrames;
    });
    stats_ = {};
}

// Textures are told apart by address, not by content. One that is dropped is copied anew when it
// is next bound.
void Gpu::KeepOnly(const std::vector<TextureRef>& textures) {
    textures_.Sweep([&](const Texture* texture, const TextureCopy&) {
        return std::ranges::count(textures, texture, &TextureRef::get) == 0;
    });
}

void Gpu::DrawMesh(const MeshRef& mesh, Submesh run) {
    if (software_) {
        // It reads the mesh where it lies; a copy would only double the memory that a city takes.
        glBindVertexArray(0);
        // Addresses in memory are taken as such only while no buffer is bound, and with vertex
        // array 0.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        DescribeVertices(reinterpret_cast<std::uintptr_t>(mesh->vertices.data()));
        return DrawTriangles(&mesh->indices[run.first_index], run.index_count, DrawRecipe::Feed::kMemory);
    }
    const auto [copy, fresh] = meshes_.Find(mesh);
    // Happens once for each copy, so later changes to the mesh's vertices do not reach the driver.
    if (fresh) copy.Upload(*mesh, GL_STATIC_DRAW);
    glBindVertexArray(copy.layout.Name());
    DrawIndexed(run.first_index, run.index_count);
}

void Gpu::Bind(int unit, const TextureRef& texture) {
    if (!texture) return Bind(unit, Black());
    // Comes first because `Upload` and `Update` work on whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    TextureCopy& copy = CopyOf(texture);
    // A render target's picture is already in the driver's memory, so there are no texels to send.
    if (copy.target) return Bind(unit, *copy.target);
    glBindTexture(GL_TEXTURE_2D, copy.image.Name());
    // Revision 0 marks a copy that has no picture yet, so a texture's own revision must not be 0.
    // `Upload` stores the texture's revision, which normally makes the next check pass over it.
    if (copy.revision == 0) Upload(texture, TexelsOf(*texture));
    if (copy.revision != texture->Revision()) Update(*texture, copy);
}

void Gpu::Bind(int unit, const Target& target) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, target.Picture());
}

TextureCopy& Gpu::CopyOf(const TextureRef& texture) {
    TextureCopy& copy = textures_.Find(texture).first;
    // Keeps a render target from being swept by `BeginFrame` while it is in use.
    copy.last_used = frame_;
    return copy;
}

// Readies textures ahead of their first `Bind`. List each one only once, since its storage cannot
// be fixed a second time.
void Gpu::Preload(std::vector<TextureRef> textures) {
    // Leaves out what has a picture already, and render textures, whose picture is drawn.
    std::erase_if(textures, [&](const TextureRef& texture) {
        return CopyOf(texture).revision != 0 || dynamic_cast<const RenderTexture*>(texture.get());
    });
    if (textures.empty()) return;
    TexturePainters painters{textures, TexelsOf};
    while (const std::optional<TexturePainters::Work> work = painters.TakeFinished())
        Upload(work->texture, work->bitmap);
}

void Gpu::Upload(const TextureRef& texture, const Bitmap& texels) {
    const TextureOptions& options = texture->Options();
    TextureCopy& copy = CopyOf(texture);
    copy.revision = texture->Revision();
    const int levels = options.mipmaps ? MipmapLevels(texels.width, texels.height) : 1;
    glBindTexture(GL_TEXTURE_2D, copy.image.Name());
    // Fixes size and levels for good; afterwards only the texels can change, which is all that
    // `Update` does.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texels.width, texels.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texels.width, texels.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.rgba.data());
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // GL's default reads from mipmaps. For a texture that has them, `MakeMipmaps` sets the final
    // filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (options.mipmaps) MakeMipmaps(copy.image.Name(), {texels.width, texels.height});
}

void Gpu::Update(const Texture& texture, TextureCopy& copy) {
    // The exchange hands over the old revision, to find the rows written since, and stores the new
    // one in the same step.
    Texture::Rows rows = texture.WrittenSince(std::exchange(copy.revision, texture.Revision()));
    const Bitmap texels = ToTexels(std::move(rows.pixels), texture);
    // `top` counts from the top and GL from the bottom: in a texture 256 high, 20 rows from row 10
    // on start at 256 - 10 - 20 = 226.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.Height() - rows.top - texels.height, texels.width, texels.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, texels.rgba.data());
    if (texture.Options().mipmaps) MakeMipmaps(copy.image.Name(), {texture.Width(), texture.Height()});
}

void Gpu::Settle() const {
    if (software_) glFinish();
}

// Fills every level below the first by drawing. The texture must be bound to the active unit, from
// which the shader reads. `Bind` can end up here when a draw is half set up, so the target, vertex
// array, viewport, features and program are all put back.
void Gpu::MakeMipmaps(GLuint texture, glm::ivec2 size) {
    // The driver's own way is a shader too, but one that a software rasteriser translates anew in every run.
    const Program* program_in_use = Program::InUse();
    GLint framebuffer = 0, vertex_array = 0, unit = 0, viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertex_array);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glGetIntegerv(GL_VIEWPORT, viewport);
    constexpr GLenum kFeatures[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL};
    std::array<GLboolean, std::size(kFeatures)> enabled{};
    for (std::size_t index = 0; index < enabled.size(); ++index) {
        enabled[index] = glIsEnabled(kFeatures[index]);
        // Any of these could blend, reject or crop the copy.
        glDisable(kFeatures[index]);
    }

    Settle();
    // Sampling between four texels of the level above averages them.
    copying_.Use("").Set("u_source", static_cast<int>(unit - GL_TEXTURE0));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, halved_.Name());
    const int levels = MipmapLevels(size.x, size.y);
    for (int level = 1; level < levels; ++level) {
        // Each level is read from the one above it, whose texels it halves.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
        // With both limits on the level above, the one being written cannot be sampled; reading
        // and writing the same level is undefined in GL.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        // A side stops at 1 while the other goes on halving: 8 by 2 is followed by 4 by 1, 2 by 1
        // and 1 by 1.
        const glm::ivec2 level_size = glm::max(size >> level, 1);
        glViewport(0, 0, level_size.x, level_size.y);
        // Counted and noted like any other draw, so uploading a texture shows up in the frame's
        // statistics.
        DrawFullScreen();
    }
    Settle();
    // Opens the whole range again; otherwise later draws would see a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    // In software each sample reads one level instead of blending two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    software_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (anisotropic_) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glBindVertexArray(static_cast<GLuint>(vertex_array));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    for (std::size_t index = 0; index < enabled.size(); ++index) {
        if (enabled[index]) glEnable(kFeatures[index]);
    }
    if (program_in_use) program_in_use->Use();
}

void Gpu::DrawIndexed(std::uint32_t first_index, std::uint32_t index_count) {
    // With an index buffer bound, GL takes the pointer as an offset in bytes: index 300 lies at
    // 1200.
    DrawTriangles(BufferOffset(first_index * sizeof(std::uint32_t)), index_count, DrawRecipe::Feed::kBuffer);
}

void Gpu::DrawTriangles(const void* indices, std::uint32_t index_count, DrawRecipe::Feed feed) {
    // Noted right before the call, when all the state it reads is in place.
    if (recorded_) Note(feed);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT, indices);
    stats_.triangles += static_cast<int>(index_count / 3);
    ++stats_.draws;
}

void Gpu::DrawFullScreen() {
    // Has no attributes enabled; the shader gets only the vertex number, 0 to 2, for its one
    // triangle.
    glBindVertexArray(no_vertices_.Name());
    if (recorded_) Note(DrawRecipe::Feed::kNone);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.triangles;
    ++stats_.draws;
}

// Call it only while `recorded_` is set. Each distinct line is kept once, in the order of first
// use; with no program in use there is nothing to describe.
void Gpu::Note(DrawRecipe::Feed feed) const {
    const Program* program = Program::InUse();
    if (!program) return;
    std::string line = DrawRecipe::OfNextDraw(*program, feed).ToText();
    if (std::ranges::find(*recorded_, line) == recorded_->end()) recorded_->push_back(std::move(line));
}

} // namespace sidestreet::gl
