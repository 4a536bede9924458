#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace sidestreet {

/// A list of listeners, each tied to an owner: once the owner is gone its listeners are never called.
/// Listeners may be added and removed, and the event itself destroyed, while it is being raised.
template <class... Args>
class Event {
public:
    void Add(Tracked& owner, std::function<void(Args...)> call) {
        Drop([](const Listener& listener) { return !listener.owner; });
        auto grown = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        grown->push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
        listeners_ = std::move(grown);
    }

    /// Removes every listener that `owner` added.
    void Remove(const Tracked& owner) {
        Drop([&](const Listener& listener) { return listener.owner == &owner; });
    }

    void Clear() {
        Drop([](const Listener&) { return true; });
    }

    /// Calls, in the order they were added, the listeners that were there when it began and still are.
    void operator()(Args... args) const {
        Raise([](const auto& call) { call(); }, args...);
    }

    /// The same, but each call goes through `run(call)`, which may guard it: one listener that throws then keeps none
    /// of the others from hearing.
    template <class Run>
    void Raise(Run&& run, Args... args) const {
        if (const auto listeners = listeners_) {
            for (const auto& listener : *listeners) {
                if (listener->owner) run([&] { listener->call(args...); });
            }
        }
    }

    Event() = default;
    /// A copy has the same listeners but a list of its own.
    Event(const Event& other) {
        if (!other.listeners_) return;
        auto list = std::make_shared<List>();
        for (const auto& listener : *other.listeners_) list->push_back(std::make_shared<Listener>(*listener));
        listeners_ = std::move(list);
    }
    Event& operator=(const Event&) = delete;

private:
    struct Listener {
        Handle<Tracked> owner;
        std::function<void(Args...)> call;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    void Drop(auto unwanted) {
        if (!listeners_) return;
        auto kept = std::make_shared<List>();
        for (const auto& listener : *listeners_) {
            if (unwanted(*listener)) {
                listener->owner = nullptr;
            } else {
                kept->push_back(listener);
            }
        }
        listeners_ = std::move(kept);
    }

    // Replaced, never changed in place, so that raising needs no copy.
    std::shared_ptr<const List> listeners_;
};

} // namespace sidestreet
