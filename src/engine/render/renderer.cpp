#include "engine/render/renderer.h"

#include <algorithm>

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

struct Renderer::Passes {
    gl::Gpu gpu;
    gl::WorldPass world{gpu};
    gl::PostPass post{gpu};
    gl::FlatPass flat{gpu};
    gl::TextureBaker baker{gpu, world, post, flat};
    gl::Target scene;
    Frame frame;
    Handle<SceneLighting> rehearsed; // stands for the scene
};

Renderer::Renderer(Window& window) : window_(window) {
    window_.MakeCurrent();
    passes_ = std::make_unique<Passes>();
}

Renderer::~Renderer() {
    window_.MakeCurrent();
}

void Renderer::Draw(const DrawList& overlay) {
    window_.MakeCurrent();
    auto& [gpu, world_pass, post, flat, baker, scene, frame, rehearsed] = *passes_;
    const RenderSettings& settings = RenderSettings::Active();
    const glm::ivec2 size = window_.Size();
    const glm::ivec2 scene_size = glm::max(glm::ivec2{glm::round(Vec2{size} * settings.render_scale)}, 1);

    scene.Shape({.size = scene_size, .depth = true, .multisampled = gpu.Multisamples(settings.profile.smoothing)});
    const auto draw_frame = [&] {
        baker.Refresh(frame, scene_size.y);
        scene.Bind();
        world_pass.Draw(frame, frame.lighting.haze);
    };
    if (SceneLighting* lighting = World::Find<SceneLighting>(); lighting != rehearsed.get()) {
        rehearsed = lighting;
        frame.GatherRehearsal();
        // Art lives as long as the process, so without this each scene would carry the other's about.
        std::vector<TextureRef> in_use = frame.Textures();
        for (const DrawList::Batch& batch : overlay.Batches()) in_use.push_back(batch.state.texture);
        gpu.KeepOnly(in_use);
        draw_frame();
    }

    gpu.BeginFrame();
    baker.Refresh(overlay);
    frame.Gather(static_cast<float>(size.x) / static_cast<float>(size.y));
    draw_frame();
    scene.Resolve();

    post.DrawToWindow(scene, settings.profile, size);
    flat.Draw(overlay, size);
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::ReadPixels() {
    const glm::ivec2 size = window_.Size();
    Bitmap picture = Bitmap::Blank(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    FlipRows(picture);
    return picture;
}

DrawStats Renderer::Stats() const {
    return passes_->gpu.Stats();
}

} // namespace sidestreet
