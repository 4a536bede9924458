#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace sidestreet {

class Collider;
class Node;
struct Contact;

/// Behaviour or data on a node. Callbacks of different components run in the order the components were added.
///
/// `Node::Copy` needs `static constexpr bool kCopyable = true;` on every component of the subtree. It uses the copy
/// constructor, and points each copied `Handle` whose target lies in the subtree at that target's copy.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet usable in the constructor.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node, and past `OnCreate`.
    bool live() const { return live_; }
    /// Rises with every component added.
    std::uint64_t serial() const { return serial_; }

    /// Runs the routine up to its first wait; does nothing on an inactive node. Deactivating the node ends it.
    RoutineId Start(Routine routine);
    void Stop(RoutineId id);
    void StopAllRoutines();

    /// Takes this component off its node at once; its memory goes at the frame's end.
    void Destroy();

    /// Once, when the whole template stands and the node is active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, on the first frame: later than `OnCreate`, and before any step.
    virtual void OnStart() {}
    virtual void OnStep() {}
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles into the dying subtree still hold.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause() {}
    /// The node or an ancestor is about to move, for the first time since the node's world pose was last read.
    /// Only take note: the new pose is not there yet.
    virtual void OnMoved() {}

    virtual void OnContact(const Contact&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// What the world needs to know of a concrete component type.
    struct Kind {
        const std::type_info& type;
        bool steps;
        bool has_frames;
        bool watches_pose;
        std::unique_ptr<Component> (*copy)(const Component&);
    };
    template <class T>
    static const Kind& KindOf();

private:
    friend class Node;
    friend class World;

    /// Runs whichever callbacks bring the component in line with its flag and its node.
    void Sync();
    void Retire();

    Node* node_ = nullptr;
    const Kind* kind_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool has_routines_ = false;
};

// A callback that a component does not override keeps the base's member type, and need never be called.
using InheritedCallback = void (Component::*)();
template <class T>
concept InheritsOnStep = std::same_as<decltype(&T::OnStep), InheritedCallback>;
template <class T>
concept InheritsOnFrame = std::same_as<decltype(&T::OnFrame), InheritedCallback>;
template <class T>
concept InheritsOnMoved = std::same_as<decltype(&T::OnMoved), InheritedCallback>;
template <class T>
concept CopyableComponent = T::kCopyable;

template <class T>
const Component::Kind& Component::KindOf() {
    constexpr auto copy = []([[maybe_unused]] const Component& original) -> std::unique_ptr<Component> {
        if constexpr (CopyableComponent<T>) {
            return std::make_unique<T>(static_cast<const T&>(original));
        } else {
            return nullptr;
        }
    };
    static constexpr Kind kind{typeid(T), !InheritsOnStep<T>, !InheritsOnFrame<T>, !InheritsOnMoved<T>, copy};
    return kind;
}

} // namespace sidestreet
