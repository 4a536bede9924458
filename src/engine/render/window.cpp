#include "engine/render/window.h"

#include <SDL.h>
#include <stdexcept>

namespace sidestreet {
namespace {

/// 3.1 for its separable programs, which let every variant of a shader share one vertex stage.
void AskForOpenGlEs31() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the world is drawn into a target of its own
}

/// With no display SDL falls back on a driver that shows nothing, which is of no use to a player unless asked for.
bool FellBackToOffscreen() {
    return SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Wayland's library prints an error of its own when it is tried where it cannot possibly work.
void SkipWaylandIfAbsent() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
#endif
}

} // namespace

Window::Window(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SkipWaylandIfAbsent();
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    if (!options.offscreen && FellBackToOffscreen()) {
        Close();
        throw std::runtime_error("Cannot open a window: there is no display");
    }

    AskForOpenGlEs31();
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("OpenGL ES 3.1 is not available: " + reason);
    }
    if (options.offscreen) return;
    SDL_SetWindowMinimumSize(window_, 480, 360);
    // A late frame is better shown at once than held for a whole refresh, where the driver allows it.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    Close();
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return {SDL_max(size.x, 1), SDL_max(size.y, 1)};
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool ShowMessageBox(const std::string& title, const std::string& line) {
    SkipWaylandIfAbsent();
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr) == 0;
}

} // namespace sidestreet

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver keeps in its globals would look leaked once it is unloaded, so it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
