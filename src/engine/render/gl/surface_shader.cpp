#include "engine/render/gl/shader_sources.h"

namespace sidestreet::gl {

/// Every `Shading`, chosen by macros. Colours stay as the screen shows them from end to end: converting to linear light
/// and back would double the cost of a pixel on a software rasteriser, and the art is tuned by eye in any case.
const char* const kSurfaceShader = R"glsl(
uniform vec3 u_eye;
uniform vec3 u_to_sun;

varying vec4 v_color;
varying vec4 v_uv;     // of the texture, and of the shade map
varying vec3 v_light;  // how squarely it faces the sun, how much it faces up, and its height over the ground
varying vec3 v_normal;
varying vec3 v_sight;  // from the eye

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_world_to_clip;
uniform mat4 u_model;
uniform mat3 u_normal_model;
uniform vec4 u_color;
uniform vec4 u_shade_area; // corner, and one over the size
uniform float u_ground_height;
uniform float u_flip;      // -1 for a reflection in the floor, which is lit as its original is
uniform float u_both_sides; // 1 for a cut-out, whose leaves and bars take the sun on either face

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    gl_Position = u_world_to_clip * world;
    vec3 unflip = vec3(1.0, u_flip, 1.0);
    vec3 normal = normalize(u_normal_model * a_normal) * unflip;
    float sunward = dot(normal, u_to_sun);
    sunward = mix(sunward, abs(sunward), u_both_sides);
    v_color = a_color * u_color;
    // A reflection dies away with depth, or the floor would be as busy as the room.
    if (u_flip < 0.0) v_color.rgb *= max(1.0 - (u_ground_height - world.y) * 0.17, -0.1);
    v_uv = vec4(a_uv, (world.xz + normal.xz - u_shade_area.xy) * u_shade_area.zw);
    v_light = vec3(max(sunward, 0.0), normal.y * 0.5 + 0.5, world.y - u_ground_height);
    v_normal = normal;
    v_sight = (world.xyz - u_eye) * unflip;
}
#else
uniform sampler2D u_texture;
uniform sampler2D u_shade;
uniform sampler2D u_reflections;
uniform vec3 u_sun;
uniform vec3 u_gleam;
uniform vec3 u_sky_ambient;
uniform vec3 u_ground_ambient;
uniform vec3 u_haze;
uniform vec3 u_sun_haze;
uniform vec3 u_haze_parabola;
uniform vec2 u_haze_scales; // of a pixel's x, and of its depth
uniform vec3 u_emission;
uniform vec4 u_chameleon;   // tint, strength
uniform vec3 u_finish;      // gloss, dissolve, occlusion
uniform vec2 u_blending;    // 0 for adding light, else 1; 0 for a sprite, else 1
uniform float u_time;
out vec4 o_color;

// How much of the sun, and of the sky, gets here.
vec2 Openness() {
    vec3 shade = texture(u_shade, v_uv.zw).rgb;
    float height = v_light.z;
    return mix(shade.rb, vec2(1.0), clamp(vec2(height - shade.g * 255.0 - 0.2, height * 0.5), 0.0, 1.0));
}

// 1 where this pixel's column of the picture looks toward the sun.
float Sunward() {
    float x = gl_FragCoord.x * u_haze_scales.x - 1.0;
    return u_haze_parabola.x + x * (u_haze_parabola.y + x * u_haze_parabola.z);
}

// Even rough ground gleams when seen at a slant against a low sun.
float Gleam() {
    float level = max(v_light.y * 20.0 - 19.0, 0.0);
    float slant = clamp(1.0 - 1.5 * (u_eye.y - v_light.z) * gl_FragCoord.w, 0.0, 1.0);
    float toward = Sunward() * Sunward();
    return level * slant * (0.12 + 0.88 * toward * toward);
}

#ifdef SHINY
// Gloss, metal and glass differ in a line or two, and share a program: each program costs a software rasteriser a
// tenth of a second to translate for every kind of target, before the first picture.
const int kGloss = 0;
const int kMetal = 1;
const int kGlass = 2;
const int kWindow = 3;
uniform int u_coat;

vec3 Reflection(vec3 direction) {
    return texture(u_reflections, direction.xz * inversesqrt(8.0 * direction.y + 8.001) + 0.5).rgb;
}

vec3 Normal() {
#ifdef WATER
    vec2 at = v_sight.xz + u_eye.xz;
    vec4 waves = vec4(dot(at, vec2(0.093, 0.041)), dot(at, vec2(-0.057, 0.151)), dot(at, vec2(0.31, -0.23)),
                      dot(at, vec2(0.17, 0.53))) + u_time * vec4(0.13, 0.17, 0.29, 0.37);
    waves.zw += abs(fract(waves.yx) - 0.5) * 1.7;
    waves = abs(fract(waves) - 0.5) - 0.25;
    float calming = 0.3 / (1.0 + 0.012 / gl_FragCoord.w); // far ripples would only flicker
    return normalize(vec3((waves.x + waves.z) * calming, 1.0, (waves.y + waves.w) * calming));
#else
    return normalize(v_normal);
#endif
}

// The lit surface under its coat, and how much the coat hides what lies behind it. `pane` is the share of the surface
// that is glass with a lit room behind it.
vec4 Coated(vec3 base, vec3 light, vec2 openness, float pane) {
    vec3 normal = Normal();
    vec3 sight = normalize(v_sight);
    float facing = dot(sight, normal);
    vec3 bounce = sight - 2.0 * facing * normal;
    float grazing = 1.0 - abs(facing);
    float rim = grazing * grazing * grazing;
    vec3 mirrored = Reflection(bounce) * (0.72 + 0.28 * openness.x);
    float glint = clamp(dot(bounce, u_to_sun) * 60.0 - 59.0, 0.0, 1.0);
    vec3 sparkle = u_sun * (glint * glint * glint * openness.x);
    float gloss = u_finish.x;
#if defined(PAINT)
    light += u_sky_ambient * (0.3 * (1.0 - openness.x)); // a car stays the brightest thing in a shaded street
    float clean = 1.0 - 0.88 * u_finish.z;
    base = mix(base, u_chameleon.rgb * 0.9, u_chameleon.a * smoothstep(0.2, 0.95, grazing) * 0.85);
    // Flakes in the paint mirror the surroundings in its own colour, and it deepens as it turns away.
    // Pale paint has few of them, or white would pass for silver.
    float pale = min(base.r, min(base.g, base.b));
    vec3 body = base * mix(light * (0.78 - 0.3 * grazing) + mirrored * 0.56, light * 0.78 + 0.12, pale * 0.7);
    float coat = 0.1 + 0.45 * rim * grazing;
    vec3 highlights = mirrored * mirrored * mirrored * 0.3 + sparkle;
    return vec4((mix(body, mirrored, coat) + highlights * clean) * clean, 1.0);
#elif defined(WATER)
    // The near sides of waves hide the far ones, so water shows the sky from well above the horizon.
    vec3 sky = Reflection(normalize(vec3(bounce.x, abs(bounce.y) * 2.0 + 0.4, bounce.z)));
    return vec4(mix(base * light, sky, 0.1 + 0.42 * rim * grazing) + sparkle, 1.0);
#else
    if (u_coat == kMetal)
        return vec4(base * mix(light * 0.95, mirrored * 1.25 + light * 0.12, 0.25 + 0.7 * gloss) + sparkle * gloss, 1.0);
    if (u_coat == kWindow) {
        // A shop window shows its room head on and mirrors the street at a slant; its frame stays matt.
        // Two slanting bands of sheen, a broad one and a narrow one, sweep across the glass as the eye moves, which
        // tells a pane from a painted room even head on.
        float sweep = fract(dot(v_sight + u_eye, vec3(0.21, 0.3, 0.21)));
        float sheen = smoothstep(0.0, 0.05, sweep) * (1.0 - smoothstep(0.12, 0.19, sweep)) +
                      0.6 * smoothstep(0.25, 0.27, sweep) * (1.0 - smoothstep(0.29, 0.31, sweep));
        float coat = pane * (0.3 + 0.55 * grazing * grazing);
        // A lit sign shines less than a window full of light does, and is painted board, not glass.
        float glass = smoothstep(0.6, 0.85, pane);
        vec3 sheen_light = (u_sky_ambient + u_sun * 0.25) * (0.22 * sheen * glass);
        return vec4(mix(base * light * 0.92, mirrored * 1.1, coat) + sheen_light + sparkle * pane, 1.0);
    }
    if (u_coat == kGlass) {
        float coat = 0.16 + 0.6 * rim;
        return vec4(base * light * (1.0 - coat) + mirrored * (coat + mirrored * mirrored * 0.16) + sparkle, coat);
    }
    return vec4(mix(base * light, mirrored, gloss * (0.2 + 0.6 * rim)) + sparkle * gloss, 1.0);
#endif
}
#endif

#ifdef DISSOLVING
// Eats the surface away in blotches, and returns the glow of their edges.
vec3 Dissolve() {
    vec3 at = (v_sight + u_eye) * 19.0;
    float blotches = dot(sin(at + 1.7 * sin(at.yzx * 0.73)), vec3(1.0 / 6.5)) + 0.5;
    if (blotches < u_finish.y) discard;
    return vec3(1.0, 0.5, 0.15) * 2.0 * (1.0 - smoothstep(0.0, 0.1, blotches - u_finish.y));
}
#endif

void main() {
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    texel = texture(u_texture, v_uv.xy, -0.6); // errs toward the sharper level
#endif
#ifdef CUTOUT
    if (texel.a < 0.4) discard;
    texel = vec4(texel.rgb / texel.a, 1.0);
#endif
    vec3 color = texel.rgb * v_color.rgb;
    float alpha = 1.0;
#ifdef SEE_THROUGH
    float opacity = v_color.a;
    opacity *= clamp(v_light.z * 3.0, u_blending.y, 1.0); // hides the line where a sprite cuts into the ground
#ifdef SUNLIT_ONLY
    opacity *= Openness().x;
#endif
    color *= opacity;
    alpha = texel.a * opacity * u_blending.x;
#endif

#ifdef LIT
    vec2 openness = Openness();
    vec3 light = mix(u_ground_ambient, u_sky_ambient, v_light.y) * openness.y + u_sun * (v_light.x * openness.x);
#if !defined(SEE_THROUGH) && (!defined(SHINY) || defined(COATED))
#ifdef COATED
    if (u_coat == kGloss || u_coat == kWindow)
#endif
        light = mix(vec3(1.0), light, texel.a * v_color.a);
#endif
#ifdef SHINY
    vec4 coated = Coated(color, light + u_emission, openness, 1.0 - texel.a * v_color.a);
    color = coated.rgb;
#ifdef COATED
    alpha = mix(v_color.a, 1.0, coated.a); // 1 but for glass
#endif
#else
    vec3 gleam = u_gleam * (Gleam() * openness.x * (0.1 * alpha + 0.6 * color.g * (1.0 - color.g)));
    color = color * (light + u_emission) + gleam;
#endif
#endif

#ifdef DISSOLVING
    color += Dissolve();
#endif
    float far = min(u_haze_scales.y / gl_FragCoord.w, 1.0);
    float thickness = far * (1.5 - 0.56 * far);
    vec3 haze = mix(u_haze, u_sun_haze, Sunward());
    color = mix(color, haze * alpha, thickness);
    o_color = vec4(color, alpha);
}
#endif
)glsl";

} // namespace sidestreet::gl
