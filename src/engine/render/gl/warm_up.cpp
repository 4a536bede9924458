/*
 * Replays recorded draws on a few threads, each with a windowless context of its own, so that the
 * driver meets their shaders early. Every thread builds a `Stand`, which opens the context and
 * refuses one unlike the model, and then walks its share of the recipes. For each recipe the stand
 * picks the program, aims at a target of the right kind, sets the state, binds empty textures and
 * feeds three corners. A recipe that fails is logged and passed over, while a stand that cannot be
 * made ends its thread. The threads share the recipes and the model, which they only read, and two
 * atomics.
 */
#include "engine/render/gl/warm_up.h"

#include <epoxy/egl.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace sidestreet::gl {
namespace {

constexpr int kSide = 16;            // pixels across every target; the translations do not depend on it
constexpr unsigned kMostThreads = 7; // all but one core of a phone
constexpr GLuint kInputsCleared = 8;

// glGetString gives null when it fails, and a std::string must not be built from that.
std::string DriverName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

// Extensions asked of EGL_NO_DISPLAY are those of EGL itself, known before any display is open; an
// EGL too old for the question answers null.
EGLDisplay WindowlessDisplay() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) return EGL_NO_DISPLAY;
    return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

void SetEnabled(GLenum feature, GLint enabled) {
    enabled ? glEnable(feature) : glDisable(feature);
}

/// Where one thread draws: a windowless context, with a small picture of the window's kind for its own.
class Stand {
public:
    /// Throws std::runtime_error, having let go of what it made, where the driver cannot make one like `model`.
    explicit Stand(const DriverModel& model) {
        // A constructor that throws gets no destructor call, so whatever `Open` had made by then
        // is released here.
        try {
            Open(model.window_alpha_bits);
            if (DriverName() != model.driver) throw std::runtime_error("the windowless context has another driver");
        } catch (const std::runtime_error&) {
            Close();
            throw;
        }
        // These objects belong to the context, so they wait until it is current and accepted.
        kit_ = std::make_unique<Kit>();
    }
    Stand(const Stand&) = delete;
    Stand& operator=(const Stand&) = delete;
    ~Stand() {
        // The order matters: the driver finishes what was submitted, the objects go while their
        // context is still current, and the context goes last. Left to the members' own
        // destruction, the kit would outlive it.
        glFinish();
        kit_.reset();
        Close();
    }

    // Programs are kept by name for the life of the stand, so recipes of the same source share one
    // set. The set is given the map's own key, whose characters stay where they are as long as the
    // entry does.
    void Draw(const DrawRecipe& recipe) {
        const auto [entry, fresh] = kit_->programs.try_emplace(recipe.program);
        if (fresh) entry->second = std::make_unique<ProgramSet>(entry->first.c_str());
        Program& program = entry->second->Use(recipe.defines);
        // Samplers are matched to locations by position, so a differing count means that the pairs
        // cannot be trusted. `Run` catches this and goes on with the next recipe.
        if (program.SamplerLocations().size() != recipe.samplers.size())
            throw std::invalid_argument("it was recorded from another source");

        AimAt(recipe);
        SetState(recipe);
        // Declared outside the loop because the textures have to live until the draw in `Feed` is
        // made.
        std::vector<Image> textures(recipe.samplers.size());
        for (std::size_t index = 0; index < recipe.samplers.size(); ++index) {
            const DrawRecipe::Sampled& sampled = recipe.samplers[index];
            glProgramUniform1i(program.FragmentStage(), program.SamplerLocations()[index], sampled.unit);
            Bind(sampled, textures[index]);
        }
        Feed(recipe, program);
        // Hands the commands to the driver without waiting for them to be carried out.
        glFlush();
    }

private:
    /// What is drawn with, which must go while the context is current.
    struct Kit {
        std::map<std::string, std::unique_ptr<ProgramSet>> programs;
        std::map<std::pair<bool, bool>, Target> targets; // by multisampling and depth
        VertexArray no_inputs;
        VertexArray inputs;
        Buffer vertices;
        Buffer indices;
        std::vector<std::byte> memory;
    };

    // Each handle goes into its member as soon as it is made, so that `Close` can release a
    // half-finished set after any of the throws.
    void Open(GLint window_alpha_bits) {
        display_ = WindowlessDisplay();
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
            throw std::runtime_error("the windowless display does not open");
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 window_alpha_bits,
                                 EGL_NONE};
        // EGL treats the colour and alpha sizes as minimums, so for a window with 0 alpha bits it
        // may also offer configurations with 8, which `same` turns down. A query that fails leaves
        // the count at 0 and ends as no match.
        EGLConfig configs[64];
        EGLint count = 0;
        eglChooseConfig(display_, wanted, configs, 64, &count);
        // The picture's format is part of what is translated, so it must be the window's exactly.
        const auto same = [&](EGLConfig config) {
            EGLint alpha = -1, depth = -1;
            eglGetConfigAttrib(display_, config, EGL_ALPHA_SIZE, &alpha);
            eglGetConfigAttrib(display_, config, EGL_DEPTH_SIZE, &depth);
            return alpha == window_alpha_bits && depth == 0;
        };
        const auto config = std::find_if(configs, configs + count, same);
        if (config == configs + count) throw std::runtime_error("no windowless picture is like the window's");
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
        context_ = eglCreateContext(display_, *config, EGL_NO_CONTEXT, version);
        const EGLint size[] = {EGL_WIDTH, kSide, EGL_HEIGHT, kSide, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, *config, size);
        if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE ||
            !eglMakeCurrent(display_, surface_, surface_, context_))
            throw std::runtime_error("the windowless context does not start");
    }

    // Works after a partial `Open` too, as handles never made still hold their EGL_NO_ values. The
    // context is released from the thread first, since EGL puts off destroying one that is
    // current. The display is not terminated: EGL gives the same one to all threads that ask
    // alike, and others may still be drawing with it.
    void Close() {
        if (display_ == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        eglReleaseThread();
    }

    void AimAt(const DrawRecipe& recipe) {
        if (recipe.to_window) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, kSide, kSide);
            return;
        }
        // At most four targets come to exist, and since the key settles the format, `Shape` does
        // its work only on the first use of each.
        Target& target = kit_->targets[{recipe.samples > 0, recipe.depth != 0}];
        target.Shape({.size = glm::ivec2{kSide}, .depth = recipe.depth != 0, .multisampled = recipe.samples > 0});
        target.Bind();
    }

    // The context carries state over from one recipe to the next, so both the on and the off of
    // each switch are set.
    static void SetState(const DrawRecipe& recipe) {
        SetEnabled(GL_BLEND, recipe.blend);
        glBlendFuncSeparate(recipe.blend_src_rgb, recipe.blend_dst_rgb, recipe.blend_src_alpha, recipe.blend_dst_alpha);
        glBlendEquationSeparate(recipe.blend_equation_rgb, recipe.blend_equation_alpha);
        SetEnabled(GL_DEPTH_TEST, recipe.depth_test);
        glDepthFunc(recipe.depth_func);
        glDepthMask(recipe.depth_write ? GL_TRUE : GL_FALSE);
        SetEnabled(GL_CULL_FACE, recipe.cull);
        glCullFace(recipe.cull_mode);
        glFrontFace(recipe.front_face);
        SetEnabled(GL_POLYGON_OFFSET_FILL, recipe.polygon_offset);
        SetEnabled(GL_SCISSOR_TEST, recipe.scissor);
        glScissor(0, 0, kSide, kSide);
        // Bits 0 to 3 are red, green, blue and alpha: a mask of 7 writes the colours and leaves
        // alpha alone.
        const auto channel = [&](int bit) { return (recipe.color_mask >> bit & 1) ? GL_TRUE : GL_FALSE; };
        glColorMask(channel(0), channel(1), channel(2), channel(3));
        for (std::size_t bit = 0; bit < std::size(DrawRecipe::kFeatures); ++bit)
            SetEnabled(DrawRecipe::kFeatures[bit], recipe.features >> bit & 1);
    }

    static void Bind(const DrawRecipe::Sampled& sampled, Image& texture) {
        glActiveTexture(GL_TEXTURE0 + sampled.unit);
        // A recorded unit without a usable texture gets texture 0, which also removes what an
        // earlier recipe left there.
        if (sampled.width <= 0 || sampled.height <= 0 || sampled.levels <= 0) return glBindTexture(GL_TEXTURE_2D, 0);
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        glTexStorage2D(GL_TEXTURE_2D, sampled.levels, GL_RGBA8, sampled.width, sampled.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampled.min_filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampled.mag_filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampled.wrap_s);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampled.wrap_t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampled.base_level);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampled.max_level);
    }

    /// A triangle with all its corners in one place: nothing is drawn, but everything is translated.
    void Feed(const DrawRecipe& recipe, const Program& program) {
        static constexpr std::uint32_t kCorners[] = {0, 1, 2};
        if (recipe.feed == DrawRecipe::Feed::kNone) {
            glBindVertexArray(kit_->no_inputs.Name());
            ComplainIfUnlike(recipe, program);
            return glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        // Sixteen bytes hold four 32-bit components, the widest input allowed for. With a stride
        // of 20 and an input at offset 12 the reach is 28, so 84 bytes are set aside; the third
        // corner starts at 40 and is read up to byte 68 at most.
        GLint reach = recipe.stride;
        for (const DrawRecipe::Input& input : recipe.inputs) reach = std::max(reach, input.offset + 16);
        kit_->memory.assign(static_cast<std::size_t>(reach) * 3, std::byte{0});
        const bool buffered = recipe.feed == DrawRecipe::Feed::kBuffer;
        std::uintptr_t start = reinterpret_cast<std::uintptr_t>(kit_->memory.data());
        if (buffered) {
            // The vertex array comes first because the binding of the index buffer is stored in
            // it.
            glBindVertexArray(kit_->inputs.Name());
            glBindBuffer(GL_ARRAY_BUFFER, kit_->vertices.Name());
            glBufferData(GL_ARRAY_BUFFER, std::ssize(kit_->memory), kit_->memory.data(), GL_STREAM_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kit_->indices.Name());
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STREAM_DRAW);
            // With a buffer bound, attribute pointers are offsets into it and count from 0.
            // Without one they are real addresses, which OpenGL ES accepts only on vertex array 0.
            start = 0;
        } else {
            glBindVertexArray(0);
            glBindBuffer(GL_ARRAY_BUFFER, 0);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
        // Enabled inputs stay with the vertex array, so those of the previous recipe would
        // otherwise still be read, perhaps past the end of the new memory.
        for (GLuint location = 0; location < kInputsCleared; ++location) glDisableVertexAttribArray(location);
        for (const DrawRecipe::Input& input : recipe.inputs) {
            const auto location = static_cast<GLuint>(input.location);
            glVertexAttribPointer(location, input.size, static_cast<GLenum>(input.type),
                                  input.normalized ? GL_TRUE : GL_FALSE, recipe.stride,
                                  reinterpret_cast<const void*>(start + input.offset));
            glEnableVertexAttribArray(location);
        }
        // Compared only now that program, state and inputs are all in place; a difference is
        // logged, and the draw goes ahead.
        ComplainIfUnlike(recipe, program);
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, buffered ? nullptr : kCorners);
    }

    /// A draw made otherwise than recorded would have its own translation, and the game's would still be missing.
    static void ComplainIfUnlike(const DrawRecipe& recipe, const Program& program) {
        const std::string made = DrawRecipe::OfNextDraw(program, recipe.feed).ToText();
        if (const std::string wanted = recipe.ToText(); made != wanted)
            Log::Warning("A draw was warmed up unlike the game's: {} for {}", made, wanted);
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    std::unique_ptr<Kit> kit_;
};

} // namespace

ShaderWarmUp::ShaderWarmUp(std::vector<DrawRecipe> recipes, DriverModel model)
    : recipes_(std::move(recipes)), model_(std::move(model)) {
    if (recipes_.empty()) return;
    // One core is left free, within 1 to 7 threads: 4 cores give 3, 16 give 7, and an unknown
    // count, reported as 0, gives 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
    // Set before the first thread starts, as each thread lowers it on ending.
    running_ = static_cast<int>(threads);
    for (unsigned thread = 0; thread < threads; ++thread)
        threads_.emplace_back([this, thread, threads] { Run(thread, threads); });
}

ShaderWarmUp::~ShaderWarmUp() {
    // Raised before joining, so that the threads stop after the current recipe instead of
    // finishing the list. They must be joined here because they use the members.
    stopping_ = true;
    Wait();
}

void ShaderWarmUp::Wait() {
    for (std::thread& thread : threads_) {
        // A joined thread is no longer joinable, so a second call, such as the destructor's after
        // an explicit one, does nothing.
        if (thread.joinable()) thread.join();
    }
}

// Takes each `step`th recipe: of three threads, the first draws 0, 3, 6 and the second 1, 4, 7,
// which keeps the whole close to the order of need.
void ShaderWarmUp::Run(std::size_t first, std::size_t step) {
    try {
        Stand stand(model_);
        for (std::size_t index = first; index < recipes_.size() && !stopping_; index += step) {
            try {
                stand.Draw(recipes_[index]);
            } catch (const std::exception& error) {
                Log::Warning("A draw was not warmed up, and the list may be out of date: {}", error.what());
            }
        }
    } catch (const std::runtime_error& error) {
        // All threads ask for the same kind of context, so the first speaks for the rest.
        if (first == 0) Log::Info("Shaders are translated as they are first drawn: {}", error.what());
    }
    --running_;
}

} // namespace sidestreet::gl
