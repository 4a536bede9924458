#pragma once

#include <stdexcept>
#include <utility>

namespace sidestreet {

/// Base of an object that static facades reach without being handed it: `class Clock : public Ambient<Clock>`.
/// Whoever constructs it owns it, and it is the current one until it is destroyed, so a fresh game in the same process
/// starts with fresh state. Main thread only.
template <class T>
class Ambient {
public:
    Ambient(const Ambient&) = delete;
    Ambient& operator=(const Ambient&) = delete;

    static bool Exists() { return current_ != nullptr; }
    static T& Current() {
        if (!current_) throw std::logic_error(__PRETTY_FUNCTION__);
        return *static_cast<T*>(current_);
    }

protected:
    Ambient() : outer_(std::exchange(current_, this)) {}
    ~Ambient() {
        Ambient** link = &current_;
        while (*link != this) link = &(*link)->outer_;
        *link = outer_;
    }

private:
    static inline Ambient* current_ = nullptr;
    Ambient* outer_;
};

} // namespace sidestreet
