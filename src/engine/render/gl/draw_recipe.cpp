/*
 * Reads back the GL state that the next draw would use and turns it into a line of text and back.
 * `OfNextDraw` asks the context through the small readers before it, then `Simplify` evens out
 * what belongs to switched-off features. `ToText` and `FromText` share one walk over the numbers,
 * `ForEachNumber`, so the order of writing and the order of reading cannot drift apart. Any change
 * to that walk changes the text too, and lines in the earlier layout are then refused or misread.
 */
#include "engine/render/gl/draw_recipe.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "engine/render/gl/program.h"

namespace sidestreet::gl {
namespace {

// Attribute locations 0 to 7 are looked at; an input enabled at 8 or above would not show in the
// recipe.
constexpr GLuint kInputsRead = 8;
// Bounds what a count found in a line of text can make the walk allocate.
constexpr GLint kLongestList = 16;
// Ends the program's name and its defines. Neither may contain it, since `FromText` cuts the line
// at the first two it finds.
constexpr char kApart = ';';

GLint Get(GLenum what) {
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

GLint Enabled(GLenum feature) {
    return glIsEnabled(feature) ? 1 : 0;
}

// Asks the texture bound to the active unit, so the unit has to be chosen first.
GLint TextureParameter(GLenum what) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, what, &value);
    return value;
}

GLint AttachmentKind(GLenum attachment) {
    GLint kind = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &kind);
    return kind;
}

// Leaves `unit` active; the caller puts the former one back.
DrawRecipe::Sampled SampledAt(GLint unit) {
    DrawRecipe::Sampled sampled{.unit = unit};
    glActiveTexture(GL_TEXTURE0 + unit);
    // Only the unit's number is filled in then, so that empty units read alike.
    if (Get(GL_TEXTURE_BINDING_2D) == 0) return sampled;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &sampled.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &sampled.height);
    // The number of levels fixed by `glTexStorage2D`; 0 for a texture whose storage was not fixed
    // that way.
    sampled.levels = TextureParameter(GL_TEXTURE_IMMUTABLE_LEVELS);
    sampled.min_filter = TextureParameter(GL_TEXTURE_MIN_FILTER);
    sampled.mag_filter = TextureParameter(GL_TEXTURE_MAG_FILTER);
    sampled.wrap_s = TextureParameter(GL_TEXTURE_WRAP_S);
    sampled.wrap_t = TextureParameter(GL_TEXTURE_WRAP_T);
    sampled.base_level = TextureParameter(GL_TEXTURE_BASE_LEVEL);
    sampled.max_level = TextureParameter(GL_TEXTURE_MAX_LEVEL);
    return sampled;
}

// Describes the enabled attributes of the bound vertex array, in order of location.
std::vector<DrawRecipe::Input> InputsRead() {
    std::vector<DrawRecipe::Input> inputs;
    std::vector<std::uintptr_t> starts;
    for (GLuint location = 0; location < kInputsRead; ++location) {
        GLint enabled = 0;
        glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        if (!enabled) continue;
        DrawRecipe::Input& input = inputs.emplace_back(DrawRecipe::Input{.location = static_cast<GLint>(location)});
        glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_SIZE, &input.size);
        glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_TYPE, &input.type);
        glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &input.normalized);
        void* start = nullptr;
        glGetVertexAttribPointerv(location, GL_VERTEX_ATTRIB_ARRAY_POINTER, &start);
        // Kept apart from the inputs, because a pointer need not fit the `GLint` of an offset
        // until the lowest one is taken off.
        starts.push_back(reinterpret_cast<std::uintptr_t>(start));
    }
    if (starts.empty()) return inputs;
    // When drawing from memory these are addresses, which change from run to run, so only the
    // distance from the lowest is kept. Starts of 5000, 5012 and 5024 become offsets 0, 12 and 24,
    // the same as for a buffer read from its beginning.
    const std::uintptr_t first = std::ranges::min(starts);
    for (std::size_t index = 0; index < inputs.size(); ++index)
        inputs[index].offset = static_cast<GLint>(starts[index] - first);
    return inputs;
}

/// Gives what the driver would ignore its defaults, so that draws alike in everything that counts read alike.
void Simplify(DrawRecipe& recipe) {
    if (!recipe.blend) {
        recipe.blend_src_rgb = recipe.blend_src_alpha = GL_ONE;
        recipe.blend_dst_rgb = recipe.blend_dst_alpha = GL_ZERO;
        recipe.blend_equation_rgb = recipe.blend_equation_alpha = GL_FUNC_ADD;
    }
    // GL writes no depth while the test is off, whatever the mask says, so the mask is evened out
    // as well.
    if (!recipe.depth_test) {
        recipe.depth_func = GL_LESS;
        recipe.depth_write = 1;
    }
    if (!recipe.cull) {
        recipe.cull_mode = GL_BACK;
        recipe.front_face = GL_CCW;
    }
}

} // namespace

// Call it once everything for the draw is set: target, vertex array, textures and fixed-function
// state. Whatever changes afterwards is missing from the recipe. It leaves the context as it found
// it.
DrawRecipe DrawRecipe::OfNextDraw(const Program& program, Feed feed) {
    DrawRecipe recipe{.program = program.SetName(), .defines = program.Defines()};
    recipe.to_window = Get(GL_DRAW_FRAMEBUFFER_BINDING) == 0 ? 1 : 0;
    recipe.samples = Get(GL_SAMPLES);
    // The window's own depth buffer goes by another name than one attached to a framebuffer
    // object, and GL reports an error for the wrong one.
    recipe.depth = AttachmentKind(recipe.to_window ? GL_DEPTH : GL_DEPTH_ATTACHMENT) != GL_NONE ? 1 : 0;
    recipe.blend = Enabled(GL_BLEND);
    recipe.blend_src_rgb = Get(GL_BLEND_SRC_RGB);
    recipe.blend_dst_rgb = Get(GL_BLEND_DST_RGB);
    recipe.blend_src_alpha = Get(GL_BLEND_SRC_ALPHA);
    recipe.blend_dst_alpha = Get(GL_BLEND_DST_ALPHA);
    recipe.blend_equation_rgb = Get(GL_BLEND_EQUATION_RGB);
    recipe.blend_equation_alpha = Get(GL_BLEND_EQUATION_ALPHA);
    recipe.depth_test = Enabled(GL_DEPTH_TEST);
    recipe.depth_func = Get(GL_DEPTH_FUNC);
    recipe.depth_write = Get(GL_DEPTH_WRITEMASK);
    recipe.cull = Enabled(GL_CULL_FACE);
    recipe.cull_mode = Get(GL_CULL_FACE_MODE);
    recipe.front_face = Get(GL_FRONT_FACE);
    recipe.polygon_offset = Enabled(GL_POLYGON_OFFSET_FILL);
    recipe.scissor = Enabled(GL_SCISSOR_TEST);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    // Red is bit 0 and alpha bit 3: writing all four channels gives 15, colour without alpha 7.
    for (int channel = 0; channel < 4; ++channel) recipe.color_mask |= mask[channel] ? 1 << channel : 0;
    // A feature's place in `kFeatures` is its bit, so dithering and the sample mask together give
    // 1 + 16 = 17. Reordering that list changes what existing lines mean.
    for (std::size_t bit = 0; bit < std::size(kFeatures); ++bit) recipe.features |= Enabled(kFeatures[bit]) << bit;
    recipe.feed = feed;
    if (feed != Feed::kNone) {
        recipe.inputs = InputsRead();
        // The first input's stride stands for all of them, which holds as long as the vertices are
        // interleaved. With no inputs it stays 0.
        if (!recipe.inputs.empty())
            glGetVertexAttribiv(recipe.inputs[0].location, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &recipe.stride);
    }
    // `SampledAt` switches units, and later calls that work on the active unit must still reach
    // the one they expect.
    const GLint active_unit = Get(GL_ACTIVE_TEXTURE);
    for (const GLint location : program.SamplerLocations()) {
        GLint unit = 0;
        // A sampler's value is the unit it reads from, and it belongs to the program of the
        // fragment stage.
        glGetUniformiv(program.FragmentStage(), location, &unit);
        recipe.samplers.push_back(SampledAt(unit));
    }
    glActiveTexture(active_unit);
    Simplify(recipe);
    return recipe;
}

template <class Visit>
bool DrawRecipe::ForEachNumber(Visit&& visit) {
    // The visitor gets references, so the same walk serves to read the members and to overwrite
    // them.
    for (GLint* number : {&to_window,
                          &samples,
                          &depth,
                          &blend,
                          &blend_src_rgb,
                          &blend_dst_rgb,
                          &blend_src_alpha,
                          &blend_dst_alpha,
                          &blend_equation_rgb,
                          &blend_equation_alpha,
                          &depth_test,
                          &depth_func,
                          &depth_write,
                          &cull,
                          &cull_mode,
                          &front_face,
                          &polygon_offset,
                          &scissor,
                          &color_mask,
                          &features,
                          &stride}) {
        if (!visit(*number)) return false;
    }
    // The enum goes through a plain number, which is checked before the cast: anything but 0, 1 or
    // 2 ends the walk.
    GLint feed_number = static_cast<GLint>(feed);
    if (!visit(feed_number) || feed_number < 0 || feed_number > static_cast<GLint>(Feed::kBuffer)) return false;
    feed = static_cast<Feed>(feed_number);

    const auto list = [&](auto& items, auto&& fields) {
        GLint count = static_cast<GLint>(items.size());
        if (!visit(count) || count < 0 || count > kLongestList) return false;
        // Changes nothing when writing, as the count is the list's own. When reading it makes room
        // for the items whose numbers follow: a count of 2 for the inputs is followed by 2 * 5 =
        // 10 numbers.
        items.resize(static_cast<std::size_t>(count));
        return std::ranges::all_of(items, [&](auto& item) {
            return std::ranges::all_of(fields(item), [&](GLint* number) { return visit(*number); });
        });
    };
    return list(inputs,
                [](Input& input) {
                    return std::array{&input.location, &input.size, &input.type, &input.normalized, &input.offset};
                }) &&
           list(samplers, [](Sampled& sampled) {
               return std::array{&sampled.unit,       &sampled.width,      &sampled.height, &sampled.levels,
                                 &sampled.min_filter, &sampled.mag_filter, &sampled.wrap_s, &sampled.wrap_t,
                                 &sampled.base_level, &sampled.max_level};
           });
}

std::string DrawRecipe::ToText() const {
    std::string text = program + kApart + defines + kApart;
    // The walk can write to the members, so it runs on a copy to keep this method const.
    DrawRecipe copy = *this;
    copy.ForEachNumber([&](GLint& number) {
        text += std::to_string(number) + ' ';
        return true;
    });
    // Drops the space after the last number, because `FromText` accepts nothing behind it.
    text.pop_back();
    return text;
}

std::optional<DrawRecipe> DrawRecipe::FromText(std::string_view line) {
    const std::size_t first = line.find(kApart);
    const std::size_t second = first == line.npos ? line.npos : line.find(kApart, first + 1);
    if (second == line.npos) return std::nullopt;
    DrawRecipe recipe{.program = std::string(line.substr(0, first)),
                      .defines = std::string(line.substr(first + 1, second - first - 1))};
    const char* at = line.data() + second + 1;
    const char* const end = line.data() + line.size();
    const bool whole = recipe.ForEachNumber([&](GLint& number) {
        while (at != end && *at == ' ') ++at;
        // `from_chars` skips no spaces itself. It fails at the end of the line, on anything that
        // is not a number and on one too large for a `GLint`, so a line with too few numbers is
        // refused here.
        const auto [next, error] = std::from_chars(at, end, number);
        at = next;
        return error == std::errc{};
    });
    // Leftovers are refused too, even a single space or a carriage return at the end.
    if (!whole || at != end) return std::nullopt;
    return recipe;
}

} // namespace sidestreet::gl
