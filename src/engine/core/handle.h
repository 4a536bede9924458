#pragma once

#include <concepts>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sidestreet {

/// Anything a `Handle` can point at: nodes, components, and whatever else owns subscriptions. Main thread only.
class Tracked {
public:
    Tracked() = default;
    /// A copy is another object: no handle to the original reaches it.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Callback>
    auto Guard(Callback callback);

protected:
    /// From now on every handle to this object reads as empty.
    void Expire();

private:
    friend class UntypedHandle;

    struct Cell {
        Tracked* object;
        int references;
    };

    mutable Cell* cell_ = nullptr;
    bool expired_ = false;
};

class UntypedHandle {
public:
    UntypedHandle(const UntypedHandle& other) : cell_(other.cell_) { Retain(); }
    UntypedHandle& operator=(const UntypedHandle& other);
    ~UntypedHandle();

    explicit operator bool() const { return object() != nullptr; }

protected:
    UntypedHandle() = default;
    explicit UntypedHandle(const Tracked* object);

    Tracked* object() const { return cell_ ? cell_->object : nullptr; }
    [[noreturn]] static void ThrowEmpty();

private:
    friend class HandleRedirect;

    void Retain();

    Tracked::Cell* cell_ = nullptr;
};

/// A reference that reads as empty once its target is gone. Using an empty one throws.
/// It can be declared and copied while `T` is only forward-declared.
template <class T>
class Handle : public UntypedHandle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : UntypedHandle(object) {}
    Handle(T& object) : UntypedHandle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other) : UntypedHandle(other) {}

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object()) ThrowEmpty();
        return *get();
    }

    bool operator==(const Handle& other) const { return object() == other.object(); }
    bool operator==(const T* other) const { return get() == other; }
};

/// Notes every handle that is copied while it lives, to point those at the copies of their targets afterwards.
class HandleRedirect {
public:
    HandleRedirect();
    ~HandleRedirect();
    HandleRedirect(const HandleRedirect&) = delete;
    HandleRedirect& operator=(const HandleRedirect&) = delete;

    void Map(const Tracked& original, Tracked& copy) { copies_[&original] = &copy; }
    void Apply();

private:
    friend class UntypedHandle;

    std::vector<UntypedHandle*> noted_;
    std::unordered_map<const Tracked*, Tracked*> copies_;
};

template <class Callback>
auto Tracked::Guard(Callback callback) {
    return [owner = Handle<Tracked>(this), callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
        if (owner) callback(std::forward<Args>(args)...);
    };
}

} // namespace sidestreet
