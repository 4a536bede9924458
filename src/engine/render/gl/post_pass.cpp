/*
 * Takes a finished scene through optional bloom and grading to the window, as a chain of
 * full-screen triangles that each read one target and draw into another. `DrawToWindow` makes the
 * bloom first, then grades either straight into the window or into `graded_`, which a second draw
 * stretches. One shader text serves all the steps, and the macro string given to `programs_` picks
 * the step. The source picture is on texture unit 0 throughout, and the bloom waits on unit 1.
 */
#include "engine/render/gl/post_pass.h"

#include "engine/render/gl/shader_sources.h"
#include "engine/render/post_process.h"

namespace sidestreet::gl {

// The vertex stage needs no buffers: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3) in
// clip space, a triangle that covers the whole target. With no macro the fragment stage is a plain
// copy. SMOOTH and BLOOM are looked at only inside GRADE, so they do nothing without it.
const char* const kPostShader = R"glsl(
varying vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(v_uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D u_source;
uniform sampler2D u_bloom;
uniform vec2 u_step;
uniform vec4 u_grade; // bloom, vignette, contrast, saturation
uniform float u_sharpen; // how much of a pixel's difference from its surroundings is added back
out vec4 o_color;

const vec3 kLuma = vec3(0.3, 0.59, 0.11);

vec3 At(vec2 steps) { return texture(u_source, v_uv + steps * u_step).rgb; }

vec3 Bright(vec2 steps) {
    vec3 color = At(steps);
    return color * smoothstep(0.72, 1.0, max(color.r, max(color.g, color.b)));
}

// Reads which way an edge runs from the brightness at the pixel's corners, and blends along it. Away from edges, a
// picture stretched over a larger window gets back some of the crispness that the stretching took.
vec3 Smoothed() {
    vec3 corner_colors[4] = vec3[4](At(vec2(-0.5, -0.5)), At(vec2(0.5, -0.5)), At(vec2(-0.5, 0.5)), At(vec2(0.5)));
    vec4 corners = vec4(dot(corner_colors[0], kLuma), dot(corner_colors[1], kLuma), dot(corner_colors[2], kLuma),
                        dot(corner_colors[3], kLuma));
    float low = min(min(corners.x, corners.y), min(corners.z, corners.w));
    float high = max(max(corners.x, corners.y), max(corners.z, corners.w));
    float edge = smoothstep(0.02, 0.07, high - low);
    vec2 along = vec2(dot(corners, vec4(1, 1, -1, -1)), dot(corners, vec4(-1, 1, -1, 1)));
    along *= inversesqrt(dot(along, along) + 1e-6) * edge;
    vec3 near = (At(along * 0.45) + At(along * -0.45)) * 0.5;
    // A nearly level or upright edge has long steps, and needs a longer reach, unless that strays off it.
    vec2 reach = clamp(along * 1.5 / (min(abs(along.x), abs(along.y)) * 6.0 + 0.3), -2.5, 2.5);
    vec3 far = near * 0.5 + (At(reach) + At(-reach)) * 0.25;
    float luma = dot(far, kLuma);
    vec3 smoothed = luma < low || luma > high ? near : far;
    vec3 surroundings = (corner_colors[0] + corner_colors[1] + corner_colors[2] + corner_colors[3]) * 0.25;
    return max(smoothed + (smoothed - surroundings) * (u_sharpen * (1.0 - edge)), 0.0);
}

void main() {
#if defined(BRIGHT)
    o_color = vec4((Bright(vec2(-1, -1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, 1))) * 0.25, 1.0);
#elif defined(BLUR)
    o_color = vec4(At(vec2(0.0)) * 0.2 + (At(vec2(1.45)) + At(vec2(-1.45))) * 0.27 +
                   (At(vec2(3.4)) + At(vec2(-3.4))) * 0.13, 1.0);
#elif defined(GRADE)
#ifdef SMOOTH
    vec3 color = Smoothed();
#else
    vec3 color = At(vec2(0.0));
#endif
#ifdef BLOOM
    color += texture(u_bloom, v_uv).rgb * u_grade.x * (1.0 - color * 0.7);
#endif
    color = mix(vec3(dot(color, kLuma)), color, u_grade.w);
    // An S-curve, which leaves black and white where they are.
    color = mix(color, color * color * (3.0 - 2.0 * color), (u_grade.z - 1.0) * 2.0);
    vec2 off_center = v_uv - 0.5;
    float corner = dot(off_center, off_center) * 2.0;
    o_color = vec4(color * (1.0 - u_grade.y * corner * (0.4 + corner)), 1.0);
#else
    o_color = texture(u_source, v_uv);
#endif
}
#endif
)glsl";

namespace {

constexpr int kBloomRows = 135;              // whatever the window's size, so that the glow looks the same in all
constexpr float kStretchGradedApart = 1.15f; // the default scale stretches its picture by 1.11

// Empty when the profile changes nothing, which picks the plain copy. Otherwise GRADE is always
// added, since the shader reads the other two only under it: bloom with edge filtering gives
// "SMOOTH BLOOM GRADE ". The order is fixed because the string is also the key of the compiled
// variant.
std::string DefinesFor(const PostProfile& profile, bool filter_edges) {
    std::string defines = filter_edges ? "SMOOTH " : "";
    if (profile.bloom > 0.0f) defines += "BLOOM ";
    const bool graded = profile.vignette != 0.0f || profile.contrast != 1.0f || profile.saturation != 1.0f;
    return graded || !defines.empty() ? defines + "GRADE " : "";
}

} // namespace

PostPass::PostPass(Gpu& gpu) : gpu_(gpu), programs_("post") {}

void PostPass::DrawToWindow(const Target& scene, const PostProfile& profile, glm::ivec2 window_size) {
    // Must come before the output is bound, because the bloom steps bind targets of their own.
    // They read through unit 0, so unit 1 keeps the result until the grading draw.
    if (profile.bloom > 0.0f) gpu_.Bind(1, Bloom(scene));
    // A picture much smaller than the window is graded and smoothed at its own size, and then stretched: the filter
    // costs a software rasteriser eight reads a pixel, the stretch one.
    const float stretch = static_cast<float>(window_size.y) / static_cast<float>(scene.Size().y);
    // A 720-row scene in a 1080-row window is stretched by 1.5 and takes two draws; one of 973
    // rows, at 1.11, takes one. Sharpening starts at the same threshold, and at 1.5 has reached
    // its cap of 0.4.
    const bool graded_apart = stretch > kStretchGradedApart;
    if (graded_apart) {
        graded_.Shape({.size = scene.Size()});
        graded_.Bind();
    } else {
        BindWindow(window_size);
    }
    // A multisampled scene goes without the edge filter, and so without sharpening, which is part
    // of `Smoothed` in the shader.
    Program& program =
        programs_.Use(DefinesFor(profile, profile.smoothing != EdgeSmoothing::None && !scene.Multisampled()));
    // `u_source` is never set, as a sampler starts out at unit 0.
    program.Set("u_bloom", 1);
    program.Set("u_step", 1.0f / Vec2{scene.Size()});
    // Nothing at the small stretch of the default scale; more as the picture is stretched further.
    program.Set("u_sharpen", std::clamp((stretch - kStretchGradedApart) * 1.2f, 0.0f, 0.4f));
    // The order must match the shader's reading of x, y, z and w. A contrast of 1 leaves the
    // S-curve out, and 1.2 mixes in 0.4 of it.
    program.Set("u_grade", Vec4{profile.bloom, profile.vignette, profile.contrast, profile.saturation});
    gpu_.Bind(0, scene);
    gpu_.DrawFullScreen();
    if (graded_apart) {
        BindWindow(window_size);
        programs_.Use("").Set("u_step", Vec2{0.0f});
        gpu_.Bind(0, graded_);
        gpu_.DrawFullScreen();
    }
}

// Framebuffer 0 is the window's own. The viewport is set along with it, because binding a
// framebuffer does not change it.
void PostPass::BindWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void PostPass::Copy(const Target& from, const Target& to) {
    Filter("", from, to, Vec2{0.0f});
}

// `from` and `to` must differ, since reading a texture while drawing into it is undefined in
// OpenGL. `to` stays bound afterwards.
void PostPass::Filter(const std::string& defines, const Target& from, const Target& to, Vec2 step) {
    to.Bind();
    programs_.Use(defines).Set("u_step", step);
    gpu_.Bind(0, from);
    gpu_.DrawFullScreen();
}

const Target& PostPass::Bloom(const Target& scene) {
    // Multiplies before dividing, to keep the proportions in whole numbers: 1920 by 1080 gives 240
    // by 135. The lower bound of 1 keeps a very narrow scene from getting an empty target.
    const glm::ivec2 size{std::max(kBloomRows * scene.Size().x / scene.Size().y, 1), kBloomRows};
    for (Target& target : bloom_) target.Shape({.size = size});
    const Vec2 texel = 1.0f / Vec2{size};
    // A quarter of a bloom texel puts the four reads in the middle of its quarters: with 1080 rows
    // a texel spans 8 scene pixels, and the reads lie 2 from its centre.
    Filter("BRIGHT ", scene, bloom_[0], texel * 0.25f);
    // Blurring across and then down gives a two-dimensional blur for five reads a pixel each time.
    // The weights add up to 1, so brightness is kept. The second blur overwrites the bright
    // picture, which is no longer needed.
    Filter("BLUR ", bloom_[0], bloom_[1], {texel.x, 0.0f});
    Filter("BLUR ", bloom_[1], bloom_[0], {0.0f, texel.y});
    return bloom_[0];
}

} // namespace sidestreet::gl
