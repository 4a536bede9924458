#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// A layer is a number from 0 to 31; a mask has one bit for each.
using Layer = std::uint8_t;
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(std::convertible_to<Layer> auto... layers) {
    return ((LayerMask{1} << layers) | ... | 0);
}

/// An object of the scene: a name, a pose, children and components, the last two of which it owns.
/// Roots come from `World::Create` and `World::Instantiate`.
class Node : public Tracked {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag);
    /// New children start on their parent's layer.
    Layer layer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }

    // Life

    /// This node's own switch, whatever its ancestors say.
    bool active_self() const { return active_self_; }
    /// Switched on, and so is every ancestor.
    bool active() const { return active_; }
    void SetActive(bool active);
    /// Takes the subtree out of the scene at once; its memory goes at the frame's end.
    void Destroy();
    /// On its way out, with its subtree or its scene.
    bool destroyed() const { return destroyed_; }
    void DestroyAfter(float seconds);
    /// Keeps a root, with all under it, when another scene is loaded.
    void KeepAcrossScenes() { persistent_ = true; }
    /// Copies the subtree under `parent` (null for the root) with the same local pose. See `Component` on copying.
    Node& Copy(Node* parent) const;

    // Hierarchy

    Node* parent() const { return parent_; }
    int child_count() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    Node& child(int index) const { return *children_.at(index); }
    /// A snapshot, so the caller may destroy or move children while walking it.
    std::vector<Node*> Children() const;
    Node& AddChild(std::string name, Vec3 local_position = {}, Quat local_rotation = {});
    /// By a path such as "FL/Collider", inactive nodes included. `Find` gives null for a missing one; `At` throws.
    Node* Find(std::string_view path) const;
    Node& At(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;

    enum class Keep { kWorldPose, kLocalPose };
    /// Becomes the last child of `parent`, or a root when that is null.
    void SetParent(Node* parent, Keep keep = Keep::kWorldPose);
    int sibling_index() const;
    void SetSiblingIndex(int index);

    /// Calls `visit(Node&)` for this node and all under it, parents first. It must not change the hierarchy.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : children_) child->Walk(visit);
    }

    // Components

    /// Outside a template or scene builder `OnCreate` runs before this returns; inside one, once the builder is done.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        return static_cast<T&>(Attach(std::move(component), Component::KindOf<T>()));
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T).name());
        return *found;
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Pose relative to the parent

    Vec3 local_position() const { return local_.position; }
    Quat local_rotation() const { return local_.rotation; }
    Vec3 local_euler() const { return EulerAngles(local_.rotation); }
    Vec3 local_scale() const { return local_.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(local_.rotation * Euler(degrees))); }

    // Pose in the world

    const Mat4& world_matrix() const {
        if (stale_) Refresh();
        return world_matrix_;
    }
    Quat rotation() const {
        if (stale_) Refresh();
        return world_rotation_;
    }
    Vec3 position() const { return Vec3(world_matrix()[3]); }
    Pose pose() const { return {position(), rotation()}; }
    Vec3 euler() const { return EulerAngles(rotation()); }
    /// The product of the scales down from the root; exact unless a stretched parent has a turned child.
    Vec3 world_scale() const { return parent_ ? parent_->world_scale() * local_.scale : local_.scale; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    void SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocalPoint(position) : position); }
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(const Pose& pose);
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 ToWorldPoint(Vec3 local) const { return TransformPoint(world_matrix(), local); }
    Vec3 ToLocalPoint(Vec3 world) const;
    Vec3 ToLocalDirection(Vec3 world) const { return glm::conjugate(rotation()) * world; }

    /// What a step moves is drawn between its last two poses. These two make this step's move a jump instead.
    void Teleport(const Pose& pose);
    void SkipInterpolation();

private:
    friend class Component;
    friend class World;

    struct Transform {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    Node(std::string name, Node* parent);

    static Node& Make(std::string name, Node* parent);
    Node& CopyTree(Node* parent, HandleRedirect& redirect) const;
    Component& Attach(std::unique_ptr<Component> component, const Component::Kind& kind);
    std::unique_ptr<Component> Release(Component& component);
    std::unique_ptr<Node> Detach();
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    void UpdateActive();
    void SpreadActive(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    void WillMove();
    void MarkStale();
    void Refresh() const;

    std::string name_;
    std::string tag_;
    Node* parent_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t serial_;

    Transform local_;
    Transform before_step_;
    std::uint64_t moved_in_step_ = 0;
    mutable Mat4 world_matrix_;
    mutable Quat world_rotation_;
    mutable bool stale_ = true; // all under a stale node are stale too
    bool interpolated_ = false;
    bool pose_watched_ = false;

    Layer layer_ = 0;
    bool active_self_ = true;
    bool active_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
};

} // namespace sidestreet
