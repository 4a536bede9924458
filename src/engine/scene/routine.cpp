/*
 * Runs coroutines frame by frame, and delayed calls by real time. Start records a routine and runs
 * it to its first wait, which stores its wake times; ResumeDue later continues those that are due.
 * Stopping only clears the owner, and Sweep frees stopped and finished routines once none is
 * running.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <memory_resource>

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace sidestreet {
namespace {

// Sixty frames of a sixtieth must count as a whole second.
constexpr double kRounding = 1e-6;

// The pool takes no lock, so routines must be started and freed on one thread.
std::pmr::memory_resource& FramePool() {
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return FramePool().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    FramePool().deallocate(memory, size);
}

// Called inside a catch handler, which ReportException relies on. The routine then counts as done,
// so Sweep frees it.
void Routine::promise_type::unhandled_exception() {
    World::Current().ReportException();
}

std::suspend_always Routine::promise_type::Sleep(double seconds, double real_seconds) {
    wake_time_ = Clock::Now() + seconds - kRounding;
    wake_real_time_ = Clock::RealNow() + real_seconds - kRounding;
    slept_in_frame_ = Clock::Frame();
    return {};
}

// The frame test keeps a routine started by a frame callback from resuming in that same frame,
// however short its wait.
bool Routine::promise_type::Due() const {
    return Clock::Frame() > slept_in_frame_ && Clock::Now() >= wake_time_ && Clock::RealNow() >= wake_real_time_;
}

Scheduler::Scheduler() {
    running_.reserve(64);
}

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
    const RoutineId id{++last_id_};
    const Routine::Frame frame = routine.frame_;
    running_.push_back({std::move(routine), &owner, id});
    // Goes through the copied handle, as the routine may start others and so make running_
    // reallocate.
    frame.resume();
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (Running& running : running_) {
        if (running.id == id) running.owner = nullptr;
    }
}

void Scheduler::StopAll(const Component& owner) {
    for (Running& running : running_) {
        if (running.owner == &owner) running.owner = nullptr;
    }
}

void Scheduler::ResumeDue() {
    // By index: a routine may start others.
    for (size_t i = 0; i < running_.size(); ++i) {
        const Routine::Frame frame = running_[i].routine.frame_;
        if (running_[i].owner && !frame.done() && frame.promise().Due()) frame.resume();
    }
}

void Scheduler::Sweep() {
    std::erase_if(running_, [](const Running& running) { return !running.owner || running.routine.frame_.done(); });
}

void Scheduler::Post(double real_seconds, std::function<void()> call) {
    posted_.push_back({Clock::RealNow() + real_seconds - kRounding, std::move(call)});
}

void Scheduler::RunPosted() {
    const auto waiting = [now = Clock::RealNow()](const Posted& posted) { return posted.due > now; };
    if (std::ranges::all_of(posted_, waiting)) return;

    // Due calls run in the order posted: at time 6, one due at 5 but posted first precedes one due
    // at 3.
    const auto first_due = std::stable_partition(posted_.begin(), posted_.end(), waiting);
    const std::vector<Posted> due(std::make_move_iterator(first_due), std::make_move_iterator(posted_.end()));
    // Taken out before running, so a call that posts another leaves it for the next round.
    posted_.erase(first_due, posted_.end());
    for (const Posted& posted : due) World::Current().Safely(posted.call);
}

} // namespace sidestreet
