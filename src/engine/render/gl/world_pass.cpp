/*
 * Draws a frame's items into whichever framebuffer and viewport are bound. `Draw` uploads the
 * loose geometry, then goes through solid and mirrored items, the sky, decals and ground, and
 * transparent items, with depth written only for the first two. `DrawItem` sets what differs
 * between items, while `UseSurface` picks the shader variant and sends it the frame's uniforms at
 * its first use. The list of variants already supplied therefore has to be cleared whenever the
 * frame or the viewport changes. Soft items can take a detour through a half-size picture that is
 * then laid over the scene.
 */
#include "engine/render/gl/world_pass.h"

#include <algorithm>

#include "engine/render/gl/shader_sources.h"
#include "engine/render/panorama.h"

namespace sidestreet::gl {

// A w of 0 makes each position a direction, so the eye's own place drops out and the dome never
// comes nearer. Depth is set just short of the far plane: the sky is not clipped, yet loses to
// anything already drawn.
const char* const kSkyShader = R"glsl(
varying vec2 v_uv;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_world_to_clip;

void main() {
    vec4 clip = u_world_to_clip * vec4(a_position, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    v_uv = a_uv;
}
#else
uniform sampler2D u_texture;
out vec4 o_color;

void main() { o_color = texture(u_texture, v_uv); }
#endif
)glsl";

namespace {

// Shade and reflections are bound once at the start of a frame and must stay put; the surface unit
// changes from item to item.
enum TextureUnit { kSurfaceUnit, kShadeUnit, kReflectionUnit };

constexpr float kFullNeon = 3.0f;

enum Coat { kGloss, kMetal, kGlass, kWindow }; // as the surface shader numbers them

// `defines` ends in a space unless empty, so that `UseSurface` can append further macros.
struct ShadingTraits {
    const char* defines;
    bool two_sided;
    Coat coat = kGloss;
};

// Glossy, glass, metal and window have the same macros and differ in the coat alone, which travels
// as a uniform.
ShadingTraits TraitsOf(Shading shading) {
    switch (shading) {
        case Shading::Lit:
            return {"LIT ", false};
        case Shading::Cutout:
            return {"LIT CUTOUT ", true};
        case Shading::Decal:
            return {"LIT SEE_THROUGH ", false};
        case Shading::Glossy:
            return {"LIT SHINY COATED ", false};
        case Shading::Paint:
            return {"LIT SHINY PAINT ", false};
        case Shading::Glass:
            return {"LIT SHINY COATED ", false, kGlass};
        case Shading::Metal:
            return {"LIT SHINY COATED ", false, kMetal};
        case Shading::Window:
            return {"LIT SHINY COATED ", false, kWindow};
        case Shading::Water:
            return {"LIT SHINY WATER ", false};
        case Shading::Unlit:
            return {"", false};
        case Shading::SunShadow:
            return {"SEE_THROUGH SUNLIT_ONLY ", true};
        case Shading::Blended:
        case Shading::Additive:
        case Shading::Neon:
            break;
    }
    // Blended, additive and neon end here with the same macros; `DrawItem` tells them apart by
    // colour and by `u_blending`.
    return {"SEE_THROUGH ", true};
}

/// The tint at no more than full brightness, and how strongly it shows: a grey one not at all.
Vec4 ColorShift(const Color& chameleon) {
    // A tint of (2, 1, 0) becomes (1, 0.5, 0) at strength 1, while (0.5, 0.4, 0.3) keeps its
    // values and shows at 0.4. Dividing by no less than 1 keeps dim tints dim and black from
    // dividing by zero.
    const float high = std::max({chameleon.r, chameleon.g, chameleon.b});
    const float low = std::min({chameleon.r, chameleon.g, chameleon.b});
    return {chameleon.rgb() / std::max(high, 1.0f), Clamp01((high - low) * 2.0f)};
}

/// The sun's share in the haze across the picture, as a parabola over x from -1 to 1 through its edges and middle.
Vec3 HazeParabola(const Frame& frame) {
    // The result holds the constant, linear and square terms. Shares of 0.2, 0.5 and 0.4 give
    // (0.5, 0.1, -0.2), which is 0.2 again at x = -1 and 0.4 at x = 1.
    const auto share = [&](float x) { return frame.lighting.SunHazeShare(frame.view.DirectionThrough({x, 0.5f})); };
    const float left = share(0.0f), middle = share(0.5f), right = share(1.0f);
    return {middle, (right - left) * 0.5f, (right + left) * 0.5f - middle};
}

/// Turns normals as `transform` turns surfaces, up to their length.
glm::mat3 NormalTransform(const glm::mat3& transform, bool mirrors) {
    // Cofactors are the inverse transpose times the determinant, and need no division, so a
    // flattened transform does no harm. Stretching x by 2 turns the normal (1, 1, 0) into (1, 2,
    // 0), still square to the surface. A mirroring transform has a negative determinant, and the
    // minus sign undoes the reversal.
    const glm::mat3 cofactors{glm::cross(transform[1], transform[2]), glm::cross(transform[2], transform[0]),
                              glm::cross(transform[0], transform[1])};
    return mirrors ? -cofactors : cofactors;
}

// Four white RGBA pixels, bound when the frame has no shade texture, so that unit never keeps an
// earlier frame's.
const TextureRef& NoShade() {
    static const TextureRef white = Texture::FromBitmap({2, 2, std::vector<std::uint8_t>(16, 255)}, {.mipmaps = false});
    return white;
}

void SetEnabled(GLenum feature, bool enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

/// Where the loose runs of `items` fall in the picture, as the corners of a rectangle in shares of its size; all of
/// it for one that comes near the eye, and nothing (a rectangle turned inside out) when none is in view.
glm::vec4 ShareCovered(const Frame& frame, const Mat4& world_to_clip, const std::vector<const FrameItem*>& items) {
    constexpr glm::vec4 kAll{0.0f, 0.0f, 1.0f, 1.0f};
    // Starting inside out lets the first corner set both ends. Items wholly to the left end with
    // low and high both 0, and wholly to the right with both 1, which the caller takes as nothing
    // to draw.
    Vec2 low{1.0f}, high{0.0f};
    for (const FrameItem* item : items) {
        if (item->mesh) return kAll;
        for (std::uint32_t i = item->run.first_index; i < item->run.first_index + item->run.index_count; ++i) {
            const Vec4 clip = world_to_clip * Vec4{frame.loose.vertices[frame.loose.indices[i]].position, 1.0f};
            // Dividing by a w near zero would throw the corner far off, and a negative one would
            // put it on the wrong side.
            if (clip.w < 0.1f) return kAll;
            const Vec2 share = Vec2{clip} / clip.w * 0.5f + 0.5f;
            low = glm::min(low, share);
            high = glm::max(high, share);
        }
    }
    return {glm::max(low, 0.0f), glm::min(high, 1.0f)};
}

/// The pixels of a picture of `size` within `share`, and `margin` more on each side, as OpenGL's scissor takes them.
glm::ivec4 Pixels(glm::vec4 share, glm::ivec2 size, int margin) {
    // Rounds outwards and clips to the picture. Shares of 0.25 to 0.5 both ways in 320 by 180 with
    // a margin of 2 give corners (78, 43) and (162, 92), returned as (78, 43, 84, 49): origin
    // first, then extent.
    const glm::ivec2 low = glm::max(glm::ivec2{glm::floor(Vec2{share} * Vec2{size})} - margin, 0);
    const glm::ivec2 high = glm::min(glm::ivec2{glm::ceil(Vec2{share.z, share.w} * Vec2{size})} + margin, size);
    return {low, high - low};
}

} // namespace

WorldPass::WorldPass(Gpu& gpu) : gpu_(gpu), surfaces_("surface"), sky_("sky"), copying_("post") {}

void WorldPass::Draw(const Frame& frame, const Color& background, const Target* scene) {
    world_to_clip_ = frame.view.WorldToClip();
    variants_in_frame_.clear();
    if (!frame.loose.indices.empty()) loose_.Upload(frame.loose, GL_STREAM_DRAW);
    gpu_.Preload(frame.Textures());
    gpu_.Bind(kShadeUnit, frame.lighting.shade.texture ? frame.lighting.shade.texture : NoShade());
    gpu_.Bind(kReflectionUnit, frame.lighting.reflections);

    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawLayerOf(frame, DrawLayer::Solid);
    DrawLayerOf(frame, DrawLayer::Mirrored);

    glDepthMask(GL_FALSE);
    // Drawn after the solid items, so that pixels they hide fail the depth test. A fully
    // transparent background gets no sky and stays see-through where nothing is drawn.
    if (frame.lighting.sky && background.a > 0.0f) DrawSky(frame);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls these items slightly towards the eye, or they would flicker against the surfaces in
    // whose plane they lie.
    glPolygonOffset(-1.0f, -4.0f);
    DrawLayerOf(frame, DrawLayer::Decal);
    DrawLayerOf(frame, DrawLayer::Ground);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The detour copies the scene's depth, which a multisampled target cannot give; its soft items
    // are drawn directly instead.
    DrawTransparent(frame, scene && !scene->Multisampled() ? scene : nullptr);

    // glClear obeys the depth mask, so with writing left off the next frame would keep this one's
    // depth.
    glDepthMask(GL_TRUE);
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
}

void WorldPass::DrawLayerOf(const Frame& frame, DrawLayer layer) {
    // equal_range is a binary search, so the items must already be sorted by layer.
    for (const FrameItem& item : std::ranges::equal_range(frame.items, layer, {}, &FrameItem::layer))
        DrawItem(frame, item);
}

void WorldPass::DrawTransparent(const Frame& frame, const Target* scene) {
    // Soft items are held back and laid over after the layer's other items, wherever they stood
    // among them.
    std::vector<const FrameItem*> soft;
    for (const FrameItem& item : std::ranges::equal_range(frame.items, DrawLayer::Transparent, {}, &FrameItem::layer)) {
        if (scene && item.soft) {
            soft.push_back(&item);
        } else {
            DrawItem(frame, item);
        }
    }
    if (!soft.empty()) DrawSoft(frame, *scene, soft);
}

void WorldPass::DrawSoft(const Frame& frame, const Target& scene, const std::vector<const FrameItem*>& items) {
    const glm::vec4 covered = ShareCovered(frame, world_to_clip_, items);
    if (covered.x >= covered.z || covered.y >= covered.w) return;
    // Rounds up, so a scene 641 wide gets 321 and its last column is still covered.
    soft_.Shape({.size = glm::max((scene.Size() + 1) / 2, 1), .depth = true});
    // Only the part that the items cover is cleared and drawn, and a texel more round it, which the lay-over's
    // filtering reaches; the rest keeps whatever an earlier frame left.
    const glm::ivec4 drawn = Pixels(covered, soft_.Size(), 2);
    // Taken back from whole pixels, so that the depth copied covers just the rectangle drawn,
    // margin included.
    const glm::vec4 drawn_share =
        glm::vec4{drawn.x, drawn.y, drawn.x + drawn.z, drawn.y + drawn.w} / glm::vec4{soft_.Size(), soft_.Size()};

    // A quarter of the pixels, each hidden where the scene's nearest of the four it stands for is nearer.
    scene.CopyDepthTo(soft_, drawn_share);
    soft_.Bind();
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawn.x, drawn.y, drawn.z, drawn.w);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    // Only colour is cleared; the depth has just been copied in and is what hides the items.
    glClear(GL_COLOR_BUFFER_BIT);
    variants_in_frame_.clear(); // the haze is spread over the picture's width in pixels
    for (const FrameItem* item : items) DrawItem(frame, *item);
    // The variants now hold the small picture's width, which must not reach items drawn later at
    // full size.
    variants_in_frame_.clear();

    // Its colours are multiplied by their coverage already, as the blending wants them.
    scene.Bind();
    const glm::ivec4 laid = Pixels(covered, scene.Size(), 2);
    glScissor(laid.x, laid.y, laid.z, laid.w);
    // The full-screen draw has no meaningful depth of its own, and hiding was settled in the small
    // picture. Blending is still on from `Draw`.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    copying_.Use("").Set("u_source", static_cast<int>(kSurfaceUnit));
    gpu_.Bind(kSurfaceUnit, soft_);
    gpu_.DrawFullScreen();
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
}

void WorldPass::DrawItem(const Frame& frame, const FrameItem& item) {
    const Material& material = *item.material;
    Vec4 color = material.color.rgba() * Vec4{1.0f, 1.0f, 1.0f, item.opacity};
    // Neon is divided by its full value, so a channel of 1.5 becomes 0.5, and the strength goes
    // into alpha, which is capped at 1 further down.
    if (material.shading == Shading::Neon) color *= Vec4{material.neon.rgb() / kFullNeon, frame.lighting.neon_strength};
    // A texture known to be a single colour is multiplied in here, which saves both the binding
    // and the textured variant.
    const std::optional<Color> plain = material.texture ? gpu_.CopyOf(material.texture).plain_color : std::nullopt;
    if (plain) color *= plain->rgba();
    const bool textured = material.texture && !plain;
    if (textured) gpu_.Bind(kSurfaceUnit, material.texture);

    const glm::mat3 linear{item.transform};
    // A mirroring transform reverses the winding of the triangles, so the front side is swapped
    // too; otherwise culling would remove the wrong faces.
    const bool mirrors = glm::determinant(linear) < 0.0f;
    const ShadingTraits traits = TraitsOf(material.shading);
    SetEnabled(GL_CULL_FACE, !traits.two_sided);
    glFrontFace(mirrors ? GL_CCW : GL_CW);

    Program& program = UseSurface(frame, material, textured);
    program.Set("u_model", item.transform);
    program.Set("u_normal_model", NormalTransform(linear, mirrors));
    program.Set("u_flip", item.layer == DrawLayer::Mirrored ? -1.0f : 1.0f);
    program.Set("u_both_sides", material.shading == Shading::Cutout ? 1.0f : 0.0f);
    program.Set("u_coat", static_cast<int>(traits.coat));
    program.Set("u_color", Vec4{Vec3{color}, std::min(color.a, 1.0f)});
    program.Set("u_emission", material.emission.rgb());
    program.Set("u_chameleon", ColorShift(material.chameleon));
    // The blend function stays the same for additive items, which differ by a 0 in the first
    // number. The second is 0 for loose transparent geometry.
    const bool additive = material.shading == Shading::Additive || material.shading == Shading::Neon;
    const bool sprite = !item.mesh && item.layer == DrawLayer::Transparent;
    program.Set("u_blending", Vec2{additive ? 0.0f : 1.0f, sprite ? 0.0f : 1.0f});
    program.Set("u_finish", Vec3{material.gloss, material.dissolve, material.occlusion});

    if (item.mesh) return gpu_.DrawMesh(*item.mesh, item.run);
    glBindVertexArray(loose_.layout.Name());
    gpu_.DrawIndexed(item.run.first_index, item.run.index_count);
}

Program& WorldPass::UseSurface(const Frame& frame, const Material& material, bool textured) {
    const bool dissolving = material.dissolve > 0.0f;
    // Two low bits hold the switches under the shading: value 3, textured and not dissolving,
    // gives 3 * 4 + 2 = 14. A null entry means that the variant has not been used since the last
    // clearing and still lacks the frame's uniforms.
    Program*& program = variants_in_frame_[static_cast<unsigned>(material.shading) << 2 | textured << 1 | dissolving];
    if (program) {
        program->Use();
        return *program;
    }
    std::string defines = TraitsOf(material.shading).defines;
    if (textured) defines += "TEXTURED ";
    if (dissolving) defines += "DISSOLVING ";
    program = &surfaces_.Use(defines);
    SetFrameUniforms(*program, frame);
    return *program;
}

void WorldPass::SetFrameUniforms(Program& program, const Frame& frame) const {
    const Lighting& lighting = frame.lighting;
    // Asked of OpenGL because the pass draws at several sizes: the haze scale is 2 / 1280 for a
    // picture 1280 wide but 2 / 640 in its half-size one. The target must therefore be bound
    // before the first item.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    program.Set("u_texture", kSurfaceUnit);
    program.Set("u_shade", kShadeUnit);
    program.Set("u_reflections", kReflectionUnit);
    program.Set("u_world_to_clip", world_to_clip_);
    program.Set("u_eye", frame.view.position);
    program.Set("u_time", frame.time);
    program.Set("u_ground_height", lighting.ground_height);
    program.Set("u_to_sun", lighting.to_sun);
    program.Set("u_sun", lighting.sun.rgb());
    program.Set("u_gleam", lighting.sky ? lighting.sun.rgb() : Vec3{});
    program.Set("u_sky_ambient", lighting.sky_ambient.rgb());
    program.Set("u_ground_ambient", lighting.ground_ambient.rgb());
    // Minimum and reciprocal size turn a position into a share by one subtraction and one
    // multiplication: from 10 and with size 40, position 30 becomes 0.5.
    program.Set("u_shade_area", Vec4{lighting.shade.area.min, 1.0f / lighting.shade.area.Size()});
    program.Set("u_haze", lighting.haze.rgb());
    program.Set("u_sun_haze", lighting.sun_haze.rgb());
    program.Set("u_haze_parabola", HazeParabola(frame));
    program.Set("u_haze_scales", Vec2{2.0f / static_cast<float>(viewport[2]), 1.0f / lighting.haze_distance});
}

void WorldPass::DrawSky(const Frame& frame) {
    // The dome is seen from within, and culling is still as the last item left it.
    glDisable(GL_CULL_FACE);
    sky_.Use("").Set("u_world_to_clip", world_to_clip_);
    gpu_.Bind(kSurfaceUnit, frame.lighting.sky);
    gpu_.DrawMesh(SkyDome(), SkyDome()->submeshes.front());
}

} // namespace sidestreet::gl
