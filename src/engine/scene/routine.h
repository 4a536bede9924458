#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sidestreet {

class Component;

/// What a routine can `co_await`. Each wait lasts at least until the next frame.
struct Seconds { // of game time, which stands still at time scale 0
    float seconds;
};
struct RealSeconds {
    double seconds;
};
struct NextFrame {};

/// Names a started routine, to stop it. The default names none.
enum class RoutineId : std::uint64_t { kNone = 0 };

/// A timed sequence written as a coroutine, and run with `Component::Start`. To wait for a condition, write
/// `while (!condition) co_await NextFrame{};`. Take arguments by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(Seconds wait) { return Sleep(wait.seconds, 0); }
        std::suspend_always await_transform(RealSeconds wait) { return Sleep(0, wait.seconds); }
        std::suspend_always await_transform(NextFrame) { return Sleep(0, 0); }

        // Frames are pooled: a gear shift starts a routine in the middle of a step.
        static void* operator new(std::size_t size);
        static void operator delete(void* memory, std::size_t size);

        bool Due() const;

    private:
        std::suspend_always Sleep(double seconds, double real_seconds);

        double wake_time_ = 0;
        double wake_real_time_ = 0;
        std::int64_t slept_in_frame_ = 0;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class Scheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Runs the world's routines and posted calls.
class Scheduler {
public:
    Scheduler();

    RoutineId Start(const Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void Post(double real_seconds, std::function<void()> call);

    void RunPosted();
    void ResumeDue();
    /// Frees the routines that have ended. Not to be called from inside one.
    void Sweep();

private:
    struct Running {
        Routine routine;
        const Component* owner; // null once stopped
        RoutineId id;
    };
    struct Posted {
        double due; // real time
        std::function<void()> call;
    };

    std::vector<Running> running_;
    std::vector<Posted> posted_;
    std::uint64_t last_id_ = 0;
};

} // namespace sidestreet
