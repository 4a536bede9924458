/*
 * Draws a frame in a fixed order: choose the sampling, shape the scene target, rehearse if the
 * scene or the sampling is new, draw the world, then post-process it into the window and lay the
 * overlay on top. Passes owns the GPU state that lasts between frames. The world is drawn at the
 * scaled size, and what follows at the window's.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/memory.h"
#include "engine/render/frame.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/texture_baker.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/post_process.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"

namespace sidestreet {

namespace {

bool ShouldMultisample(EdgeSmoothing smoothing, const gl::Gpu& gpu, const SceneLighting* scene) {
    // With several samples a software rasteriser shades hidden surfaces too, which doubles the cost of a city.
    const bool affordable = !gpu.IsSoftware() || !scene || scene->lighting.shallow;
    // Best ignores the cost. Affordable gives way only on a software rasteriser with a scene whose
    // lighting is not shallow.
    return smoothing == EdgeSmoothing::Best || (smoothing == EdgeSmoothing::Affordable && affordable);
}

} // namespace

struct Renderer::Passes {
    /// Draws `frame` into `scene`.
    void DrawFrame() {
        baker.Refresh(frame, scene.Size().y);
        // Bound after the baking, so that the world lands in `scene` whatever target the baker
        // used last.
        scene.Bind();
        world.Draw(frame, frame.lighting.haze, &scene);
        gpu.Settle();
    }

    /// Takes in a new scene's art and lets go of the last one's, which would otherwise last as long as the process.
    void Rehearse(const DrawList& overlay) {
        frame.GatherRehearsal();
        std::vector<TextureRef> in_use = frame.Textures();
        for (const DrawList::Batch& batch : overlay.Batches()) {
            const TextureRef& texture = batch.state.texture;
            if (texture && std::ranges::find(in_use, texture) == in_use.end()) in_use.push_back(texture);
        }
        // The old art goes before the new is loaded, so that the two need not fit in memory
        // together.
        gpu.KeepOnly(in_use);
        glFinish(); // the driver holds on to what it still has to draw with
        ReturnFreedMemory();
        gpu.Preload(in_use);
        DrawFrame();
        ReturnFreedMemory();
    }

    // Declared first because the passes hold on to it: it is built before them and destroyed after
    // them.
    gl::Gpu gpu;
    gl::Target scene;
    gl::WorldPass world{gpu};
    gl::PostPass post{gpu};
    gl::FlatPass flat{gpu};
    gl::TextureBaker baker{gpu, world, post, flat, scene};
    Frame frame;
    Handle<SceneLighting> rehearsed; // stands for the scene
};

Renderer::Renderer(Window& window) : window_(window) {
    // The passes create GL objects, so the context must be current before they are made.
    window_.MakeCurrent();
    KeepPicturesOffTheHeap();
    passes_ = std::make_unique<Passes>();
}

Renderer::~Renderer() {
    // `passes_` is destroyed after this body, and its GL objects need this window's context.
    window_.MakeCurrent();
}

void Renderer::Draw(const DrawList& overlay) {
    window_.MakeCurrent();
    Passes& passes = *passes_;
    const RenderSettings& settings = RenderSettings::Active();
    const glm::ivec2 size = window_.Size();
    SceneLighting* lighting = World::Find<SceneLighting>();

    const bool multisampled = ShouldMultisample(settings.profile.smoothing, passes.gpu, lighting);
    const bool resampled = multisampled != passes.scene.Multisampled();
    // A change of sampling also forces a rehearsal, which draws once with the new shaders before
    // the real frame.
    if (resampled) passes.world.ForgetShaders();
    passes.scene.Shape({.size = settings.WorldSize(size), .depth = true, .multisampled = multisampled});
    if (resampled || lighting != passes.rehearsed.get()) passes.Rehearse(overlay);
    passes.rehearsed = lighting;

    passes.gpu.BeginFrame();
    passes.baker.Refresh(overlay);
    // The shape comes from the window, not from the scaled target, whose rounded sides may differ
    // slightly in proportion.
    passes.frame.Gather(static_cast<float>(size.x) / static_cast<float>(size.y));
    passes.DrawFrame();
    // The samples must be merged before the post pass reads the picture.
    passes.scene.Resolve();
    passes.gpu.Settle();
    passes.post.DrawToWindow(passes.scene, settings.profile, size);
    passes.flat.Draw(overlay, size);
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPixels() {
    const glm::ivec2 size = window_.Size();
    Bitmap picture = Bitmap::Blank(size.x, size.y);
    // Reads from the current context without making it current, so call it after Draw on the same
    // thread. GL returns the bottom row first, hence the flip below.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    FlipRows(picture);
    return picture;
}

DrawStats Renderer::Stats() const {
    DrawStats stats = passes_->gpu.Stats();
    // At a scale of 0.5, a 1920 by 1080 window counts 960 * 540 = 518400.
    stats.world_pixels = passes_->scene.Size().x * passes_->scene.Size().y;
    return stats;
}

DriverModel Renderer::Model() const {
    return passes_->gpu.Model();
}

void Renderer::RecordDraws(std::vector<std::string>* lines) {
    passes_->gpu.Record(lines);
}

} // namespace sidestreet
