#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/app/frame_pacer.h"
#include "apps/app/options.h"
#include "engine/input/input_event.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_stats.h"

namespace sidestreet {

class App;
class Display;

struct RenderReport {
    double median_ms = 0;
    double p99_ms = 0;
    DrawStats last_frame;
};

/// The real game with no window, on a clock that the caller advances. Input enters where the system's events do, and
/// takes the frames it needs. What cannot be done throws. Positions are pixels from the bottom left.
class Driver {
public:
    /// The launch scene starts with the first frame, so a save can be prepared before it.
    explicit Driver(Options options);
    /// For a test that makes the app itself; `options` must be those it was made with, date included.
    Driver(const Options& options, std::unique_ptr<App> app);
    ~Driver();

    App& app() { return *app_; }
    /// Replaces the current scene, or the launch, with one that `build` makes.
    void StartScene(std::function<void()> build);

    // Time

    void Frame();
    void Run(double seconds);
    /// False when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void SetFrameRate(double frames_per_second) { frame_rate_ = frames_per_second; }
    void ShiftClock(std::int64_t minutes);

    // Looking

    RenderReport Render(double seconds);
    Bitmap Picture();
    void Shot(const std::string& file);
    /// Runs, and gives what was heard: left and right in turn, at `AudioClip::kSampleRate`.
    std::vector<std::int16_t> Listen(double seconds);
    /// Mixes every frame from now on, whatever runs it, until `StopRecording` gives what was heard.
    void StartRecording();
    std::vector<std::int16_t> StopRecording();
    /// Whether a press would reach a control of that name.
    bool Reachable(std::string_view control) const;
    /// The centre of the first reachable control of that name.
    Vec2 Locate(std::string_view control) const;
    /// The same for every name at once.
    std::map<std::string, Vec2, std::less<>> LocateAll() const;
    /// The first visible text of that name; empty when there is none.
    std::string Text(std::string_view name) const;
    /// From now on, adds a line to `lines` for each kind of draw not seen before, as `Renderer::RecordDraws` does.
    void RecordDraws(std::vector<std::string>* lines);
    /// Returns once the shaders that `Options::warm_up_shaders` asked for are translated.
    void AwaitShaderWarmUp();

    // Input: the mouse, or a finger on a phone

    void Tap(std::string_view control) { Tap(Locate(control)); }
    void Tap(Vec2 point);
    void Down(std::string_view control, int finger = 0) { Down(Locate(control), finger); }
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);
    /// Presses, moves evenly for that long, and lets go.
    void Drag(Vec2 from, Vec2 to, double seconds);

    void SetKey(Key key, bool down);
    void Type(std::string text) { Send(TextEvent{std::move(text)}); }
    void Scroll(float notches) { Send(ScrollEvent{notches}); }
    void Tilt(float x) { Send(TiltEvent{x}); }
    void Background() { Send(PauseEvent{}); }
    /// Queues an event for the next frame, and takes none itself.
    void Push(InputEvent event);
    /// The same for a press, and for a release where the pointer last was.
    void PushDown(Vec2 point, int finger = 0) { Push(PointerEvent(PointerAction::kDown, point, finger)); }
    void PushUp(int finger = 0) { Push(PointerEvent(PointerAction::kUp, pointers_[finger], finger)); }

private:
    /// Queues an event and runs until a step has seen it.
    void Send(InputEvent event);
    InputEvent PointerEvent(PointerAction action, Vec2 point, int finger);
    long FramesIn(double seconds) const { return std::lround(seconds * frame_rate_); }
    Display& DrawFrame();

    glm::ivec2 size_;
    std::optional<FramePacer> pacer_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Display> display_;
    std::map<int, Vec2> pointers_;
    double frame_rate_ = 60;
    double real_frame_seconds_ = 0; // of the last frame, held to the wall clock
    bool launched_ = false;
    bool warm_up_shaders_;
    std::vector<std::string>* recorded_draws_ = nullptr;
    std::optional<std::vector<std::int16_t>> recording_;
    long recorded_frames_ = 0;
};

/// The memory that this process has resident, in MiB.
double ResidentMegabytes();

} // namespace sidestreet
