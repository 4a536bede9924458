/*
 * Runs the game one frame at a time, as the caller asks. Whatever lets game time pass goes through
 * Frame, which launches the game if nothing has started yet, advances the engine and mixes the
 * sound of a recording. Input is queued in the engine first, and frames are then run for it to be
 * seen. Drawing stands apart: the display is made with the first drawn frame and kept, so a run
 * that never looks has none.
 */
#include "apps/driver/driver.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "apps/app/app.h"
#include "apps/app/display.h"
#include "engine/ui/queries.h"

namespace sidestreet {
namespace {

std::unique_ptr<App> ScriptedApp(Options options) {
    if (!options.date) options.date = Clock::DeviceSeconds();
    return std::make_unique<App>(options);
}

// Skips controls out of reach, so a hidden one does not stand in the way of a later one with the
// same name.
std::optional<Vec2> CentreOf(std::string_view name) {
    for (const ui::ListedControl& control : ui::ListControls()) {
        if (control.name == name && control.reachable) return control.area.At(Vec2{0.5f});
    }
    return {};
}

} // namespace

Driver::Driver(Options options) : Driver(options, ScriptedApp(options)) {}

Driver::Driver(const Options& options, std::unique_ptr<App> app)
    : size_(options.size), app_(std::move(app)), warm_up_shaders_(options.warm_up_shaders) {
    if (options.realtime) pacer_.emplace();
}

// Defined here because unique_ptr needs the complete App and Display to delete them. The display
// goes first, in reverse order of declaration.
Driver::~Driver() = default;

void Driver::StartScene(std::function<void()> build) {
    // Otherwise the next frame could still call Launch, after this scene was loaded. It also means
    // that Frame no longer starts the services.
    launched_ = true;
    World::AddScene("custom", {.build = std::move(build)});
    World::LoadSceneNow("custom");
}

void Driver::Frame() {
    if (!std::exchange(launched_, true)) {
        app_->Launch();
        if (pacer_) app_->StartServices(); // as the game does; a script counts on every frame taking time
    }
    // Held to the wall clock, each frame is given the time that the one before it took, as in the game.
    app_->engine.Frame(real_frame_seconds_ > 0 ? real_frame_seconds_ : 1 / frame_rate_);
    // Without a pacer this stays 0, and each frame lasts exactly 1 / frame_rate_.
    if (pacer_) real_frame_seconds_ = pacer_->EndFrame(1 / frame_rate_);
    if (recording_) {
        // Each frame is given the samples that bring the total up to its end, so no rounding builds up.
        const size_t mixed = recording_->size();
        // The length follows from the frames since the recording began: at 60 a second, the 90th
        // brings it to one and a half seconds of sound.
        recording_->resize(std::lround(++recorded_frames_ * AudioClip::kSampleRate / frame_rate_) * Audio::kChannels);
        // The span is taken after the resize, which may have moved the samples, and covers only
        // the new ones.
        app_->engine.audio.Mix(std::span(*recording_).subspan(mixed));
    }
}

void Driver::Run(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before the first frame and again after the last: with two frames, up
    // to three times. One that already holds takes no time.
    for (long frames = FramesIn(seconds); !done(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

std::vector<std::int16_t> Driver::Listen(double seconds) {
    StartRecording();
    Run(seconds);
    return StopRecording();
}

void Driver::StartRecording() {
    if (recording_) throw std::runtime_error("already recording");
    if (!app_->engine.audio.OpenRecorder()) throw std::runtime_error("sound cannot be recorded here");
    // Comes after both checks, so a recorder that fails to open leaves Frame with nothing to mix.
    recording_.emplace();
    recorded_frames_ = 0;
}

std::vector<std::int16_t> Driver::StopRecording() {
    if (!recording_) throw std::runtime_error("not recording");
    app_->engine.audio.Close();
    std::vector<std::int16_t> samples = std::move(*recording_);
    // An optional that was moved from still holds a value, so without this Frame would go on
    // mixing.
    recording_.reset();
    return samples;
}

void Driver::ShiftClock(std::int64_t minutes) {
    app_->engine.clock.ShiftDate(minutes * 60);
}

void Driver::AwaitShaderWarmUp() {
    if (display_) display_->AwaitWarmUp();
}

void Driver::RecordDraws(std::vector<std::string>* lines) {
    // Kept for a display that is yet to be made, which DrawFrame then hands it to. The list stays
    // the caller's and must outlive its use.
    recorded_draws_ = lines;
    if (display_) display_->renderer.RecordDraws(lines);
}

Display& Driver::DrawFrame() {
    if (!display_) {
        display_ = std::make_unique<Display>(WindowOptions{.size = size_, .offscreen = true}, warm_up_shaders_);
        display_->renderer.RecordDraws(recorded_draws_);
    }
    display_->Draw(app_->engine);
    display_->renderer.Finish();
    return *display_;
}

RenderReport Driver::Render(double seconds) {
    std::vector<double> times;
    // At least one frame is drawn, even for 0 seconds, so there is a time to report and a display
    // to ask for its statistics.
    for (long frames = std::max(FramesIn(seconds), 1L); frames > 0; --frames) {
        const auto began = std::chrono::steady_clock::now();
        Frame();
        DrawFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    std::ranges::sort(times);
    // Of 200 sorted times these are the ones at index 100 and at 199 * 99 / 100 = 197; with a
    // single frame both are index 0.
    return {times[times.size() / 2], times[(times.size() - 1) * 99 / 100], display_->renderer.Stats()};
}

Bitmap Driver::Picture() {
    return DrawFrame().renderer.ReadPixels();
}

void Driver::Shot(const std::string& file) {
    if (!WritePng(Picture(), file)) throw std::runtime_error("cannot write " + file);
}

bool Driver::Reachable(std::string_view control) const {
    return CentreOf(control).has_value();
}

Vec2 Driver::Locate(std::string_view control) const {
    if (const std::optional<Vec2> centre = CentreOf(control)) return *centre;
    throw std::runtime_error(fmt::format("{} is hidden, disabled or covered", control));
}

std::map<std::string, Vec2, std::less<>> Driver::LocateAll() const {
    std::map<std::string, Vec2, std::less<>> centres;
    for (const ui::ListedControl& control : ui::ListControls()) {
        // The first control of a name keeps its place, which agrees with Locate.
        if (control.reachable) centres.try_emplace(control.name, control.area.At(Vec2{0.5f}));
    }
    return centres;
}

std::string Driver::Text(std::string_view name) const {
    for (const ui::ListedText& text : ui::ListTexts()) {
        if (text.name == name) return text.text;
    }
    return {};
}

InputEvent Driver::PointerEvent(PointerAction action, Vec2 point, int finger) {
    if (Device::IsDesktop() && finger != 0) throw std::runtime_error("a desktop has one pointer");
    // A mouse move also carries the way from the last known place: from (100, 50) to (110, 45)
    // that is (10, -5). A press or a release carries none, even when the pointer has jumped.
    const Vec2 from = std::exchange(pointers_[finger], point);
    if (Device::IsPhone()) return TouchEvent{action, finger, point};
    return MouseEvent{action, point, action == PointerAction::kMove ? point - from : Vec2{}};
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Down(Vec2 point, int finger) {
    Send(PointerEvent(PointerAction::kDown, point, finger));
}

void Driver::Move(Vec2 point, int finger) {
    Push(PointerEvent(PointerAction::kMove, point, finger));
    Frame();
}

void Driver::Up(int finger) {
    Send(PointerEvent(PointerAction::kUp, pointers_[finger], finger));
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    const long frames = std::max(FramesIn(seconds), 1L);
    // Counting from 1 makes the last move use the factor 1 and end at `to`. A drag of 0 seconds
    // still makes one move.
    for (long frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Up();
}

void Driver::SetKey(Key key, bool down) {
    Send(KeyEvent{key, down});
}

void Driver::Push(InputEvent event) {
    app_->engine.input.Push(std::move(event));
}

void Driver::Send(InputEvent event) {
    Push(std::move(event));
    // Rounded up to cover a whole step: if a step took 0.02 s, 60 frames a second would give 1.2,
    // so 2 frames.
    for (long frames = std::lround(std::ceil(frame_rate_ * kStep)); frames > 0; --frames) Frame();
}

double ResidentMegabytes() {
    long pages = 0, resident_pages = 0;
    // The first two fields are the total and the resident size, in pages. If the file cannot be
    // opened, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident_pages;
    return static_cast<double>(resident_pages) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

} // namespace sidestreet
