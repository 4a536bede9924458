#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace sidestreet {

struct WindowOptions {
    std::string title{};
    glm::ivec2 size{1280, 720};
    bool offscreen = false; // draws into memory, and needs no display
};

/// A resizable window with an OpenGL ES 3.1 context, current on the thread that made it.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.1.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels, which on a dense display are finer than the units of pointer events.
    glm::ivec2 Size() const;
    /// Needed only where several windows take turns in one thread.
    void MakeCurrent();
    /// Shows what has been drawn, in step with the display where the driver can.
    void Present();

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

/// Shows the player one line in the system's own message box, with an OK button, and returns once it is closed. False
/// at once when there is no display to show it on.
bool ShowMessageBox(const std::string& title, const std::string& line);

} // namespace sidestreet
