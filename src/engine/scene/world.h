#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ambient.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace sidestreet {

/// Fills in a freshly made root node.
using Template = std::function<void(Node& root)>;

struct SceneSource {
    /// Creates the scene's nodes. `OnCreate` and `OnStart` follow the order in which it adds components.
    std::function<void()> build;
    /// Optional heavy work that touches no node, done on another thread while the old scene still runs.
    std::function<void()> prepare;
};

/// Every node, and the callbacks, routines and scene changes among them. Game code uses the static functions.
class World : public Ambient<World> {
public:
    World();
    ~World();

    // Making things

    static Node& Create(std::string name, const Pose& pose = {});
    /// Builds a template at a pose in the world. Creation callbacks run before this returns, unless it is called from
    /// another builder.
    static Node& Instantiate(const Template& build, const Pose& pose = {}, Node* parent = nullptr);
    /// By registered name, such as "Cars/Pip"; the root is named after the last segment. Throws for an unknown name.
    static Node& Instantiate(std::string_view name, const Pose& pose = {}, Node* parent = nullptr);
    /// Holds back the creation callbacks of whatever `build` makes until it returns.
    static void Assemble(const std::function<void()>& build);

    static void AddTemplate(std::string name, Template build);
    static bool HasTemplate(std::string_view name);

    // Lookups see active nodes only, in creation order. A type matches exactly, not through a base class.

    static Node* FindWithTag(std::string_view tag);
    static std::vector<Node*> FindAllWithTag(std::string_view tag);

    template <class T>
    static T* Find() {
        for (Component* component : Current().OfKind(Component::KindOf<T>())) {
            if (Findable(*component)) return static_cast<T*>(component);
        }
        return nullptr;
    }
    /// Calls `visit(T&)` without allocating; disabled components are included.
    template <class T, class Visit>
    static void ForEach(Visit&& visit) {
        const std::vector<Component*>& all = Current().OfKind(Component::KindOf<T>());
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            if (Findable(*all[i])) visit(static_cast<T&>(*all[i]));
        }
    }
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        ForEach<T>([&](T& component) { found.push_back(&component); });
        return found;
    }

    // Scenes

    static void AddScene(std::string name, SceneSource source);
    /// Replaces the scene at the start of a later frame. Ignored while another load is under way.
    static void LoadScene(std::string_view name);
    static void LoadSceneNow(std::string_view name);
    static bool LoadingScene() { return Current().loading_ != nullptr; }
    static const std::string& SceneName() { return Current().scene_name_; }
    /// Raised when a scene stands and has had its creation callbacks, before its first frame.
    Event<const std::string&> scene_loaded;

    // Later

    /// Runs `call` at the start of a later frame, whatever the time scale and the scene. See `Tracked::Guard`.
    static void Post(std::function<void()> call) { PostAfter(0, std::move(call)); }
    static void PostAfter(double real_seconds, std::function<void()> call);

    // For the engine and its systems

    /// Runs a callback; an exception is logged and counted, and play goes on.
    template <class Call>
    void Safely(Call&& call) {
        try {
            call();
        } catch (...) {
            ReportException();
        }
    }
    void ReportException();
    /// Raises an event with each listener run safely, for listeners that do not know of each other.
    template <class... Args>
    void SafelyRaise(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        event.Raise([this](const auto& call) { Safely(call); }, args...);
    }
    /// Calls `deliver(Component&)` safely for each live component of the node.
    template <class Deliver>
    void Notify(const Node& node, Deliver&& deliver) {
        for (size_t i = 0; i < node.components().size(); ++i) {
            if (Component& component = *node.components()[i]; component.live()) Safely([&] { deliver(component); });
        }
    }

    /// Finishes a scene load (waiting for its preparation if told to), runs posted calls, then first-frame callbacks.
    void BeginFrame(bool wait_for_scene);
    /// Step callbacks, then `simulate`.
    void Step(const std::function<void()>& simulate);
    /// Frame callbacks, routines, then the freeing of what was destroyed.
    void EndFrame();
    void PauseApplication();
    /// Destroys every node, those kept across scenes too.
    void Clear();

    /// While it lives, every node that the last step moved stands `share` of the way through that move.
    class Interpolation {
    public:
        explicit Interpolation(float share);
        ~Interpolation();
        Interpolation(const Interpolation&) = delete;
        Interpolation& operator=(const Interpolation&) = delete;

    private:
        std::vector<std::pair<Node*, Node::Transform>> true_poses_;
    };

    int CountNodes() const;
    /// Exceptions caught in callbacks so far.
    int errors() const { return errors_; }

private:
    friend class Component;
    friend class Node;

    struct SceneLoad;

    static bool Findable(const Component& component) { return !component.destroyed_ && component.node().active(); }
    const std::vector<Component*>& OfKind(const Component::Kind& kind) { return by_kind_[&kind]; }
    void Enrol(Component& component);
    void Retag(Node& node, std::string_view tag);
    void Bury(std::unique_ptr<Node> node) { dead_nodes_.push_back(std::move(node)); }
    void Bury(std::unique_ptr<Component> component) { dead_components_.push_back(std::move(component)); }

    void RunStarts();
    void RunEach(const std::vector<Component*>& components, void (Component::*callback)());
    void FreeDestroyed();
    void DestroyRoots(bool persistent_too);
    void ReplaceScene(std::string name);
    const SceneSource& Scene(std::string_view name) const;

    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<std::unique_ptr<Node>> dead_nodes_;
    std::vector<std::unique_ptr<Component>> dead_components_;

    // Indices in creation order. The destroyed stay listed, and are skipped, until the frame's end.
    std::unordered_map<const Component::Kind*, std::vector<Component*>> by_kind_;
    std::map<std::string, std::vector<Node*>, std::less<>> by_tag_;
    std::vector<Component*> steppers_;
    std::vector<Component*> framers_;
    std::vector<Component*> unborn_;
    std::vector<Component*> unstarted_;
    std::vector<Node*> moved_;

    std::vector<std::pair<std::string, Template>> templates_;
    std::map<std::string, SceneSource, std::less<>> scenes_;
    std::string scene_name_;
    std::unique_ptr<SceneLoad> loading_;
    Scheduler scheduler_;

    std::uint64_t last_serial_ = 0;
    std::uint64_t step_ = 0;
    bool stepping_ = false;
    int assembling_ = 0;
    int errors_ = 0;
};

} // namespace sidestreet
