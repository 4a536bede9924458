/*
 * Keeps the scene's tree. A node is owned by one list, its parent's `children_` or the world's
 * `roots_`, and to move or destroy it is to take it out of that list and pass it on. A change of
 * activity first settles the flags of the whole subtree and only then calls `Sync` on the
 * components, so their callbacks see a finished state. Destroyed nodes go to the world's `Bury`,
 * which lets callbacks still running on them finish.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/world.h"

namespace sidestreet {
namespace {

class Lifetime : public Component {
public:
    explicit Lifetime(float seconds) : end_(Clock::Now() + seconds) {}

    void OnFrame() override {
        if (Clock::Now() >= end_) node().Destroy();
    }

private:
    double end_;
};

// Finds the owner by address and closes the gap it leaves, so the others keep their order. Gives
// null when the list does not hold `wanted`.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto found = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    if (found == owners.end()) return nullptr;
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

} // namespace

Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), parent_(parent), serial_(++World::Current().last_serial_) {
    // A new node's own switch is on, so its activity is simply its parent's.
    if (parent) {
        layer_ = parent->layer_;
        active_ = parent->active_;
    }
    SkipInterpolation();
}

Node& Node::Make(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name), parent));
    auto& siblings = node->Siblings();
    return *siblings.emplace_back(std::move(node));
}

void Node::SetTag(std::string_view tag) {
    if (tag != tag_ && !destroyed_) World::Current().Retag(*this, tag);
}

void Node::SetActive(bool active) {
    if (std::exchange(active_self_, active) == active) return;
    SkipInterpolation();
    UpdateActive();
}

void Node::UpdateActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // The walk gathers components in tree order; sorting by serial makes the callbacks run in the
    // order the components were added.
    std::ranges::sort(affected, {}, &Component::serial);
    for (Component* component : affected) component->Sync();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = active_self_ && !destroyed_ && (!parent_ || parent_->active_);
    // Where the activity stays the same nothing below can change either, so the descent ends.
    // Switching on a parent leaves a child that is itself switched off, and all under it,
    // untouched.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActive(affected);
}

void Node::Destroy() {
    if (destroyed_) return;
    World& world = World::Current();
    std::vector<Component*> components;
    Walk([&](Node& node) {
        // The tag has to go first, because `SetTag` ignores a node already marked destroyed.
        node.SetTag({});
        node.destroyed_ = true;
        node.active_ = false;
        for (const auto& component : node.components_) components.push_back(component.get());
    });
    for (Component* component : components) component->Retire();
    // Handles expire only after every component has retired, so an `OnDestroy` can still reach the
    // rest of the subtree.
    Walk([](Node& node) {
        node.Expire();
        for (const auto& component : node.components_) component->Expire();
    });
    // `Detach` finds the owning list through `parent_`, which is therefore cleared only
    // afterwards.
    world.Bury(Detach());
    parent_ = nullptr;
}

void Node::DestroyAfter(float seconds) {
    Add<Lifetime>(seconds);
}

Node& Node::Copy(Node* parent) const {
    Node* copy = nullptr;
    World::Assemble([&] {
        HandleRedirect redirect;
        copy = &CopyTree(parent, redirect);
        // Waits for the whole subtree, since a handle may point at a node or component that is
        // copied later than its holder.
        redirect.Apply();
    });
    return *copy;
}

Node& Node::CopyTree(Node* parent, HandleRedirect& redirect) const {
    const std::vector<Node*> children = Children(); // taken first, since `parent` may be this node
    Node& copy = Make(name_, parent);
    redirect.Map(*this, copy);
    copy.local_ = local_;
    copy.layer_ = layer_;
    copy.SetTag(tag_);
    // Set before any component is attached, so those of a switched-off node are not created.
    copy.SetActive(active_self_);
    for (const auto& component : components_) {
        std::unique_ptr<Component> twin = component->kind_->copy(*component);
        if (!twin)
            throw std::logic_error(fmt::format("{} on {} is not copyable", component->kind_->type.name(), name_));
        redirect.Map(*component, copy.Attach(std::move(twin), *component->kind_));
    }
    for (const Node* child : children) child->CopyTree(&copy, redirect);
    return copy;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Node& Node::AddChild(std::string name, Vec3 local_position, Quat local_rotation) {
    Node& child = Make(std::move(name), this);
    child.local_ = {local_position, local_rotation};
    return child;
}

Node* Node::Find(std::string_view path) const {
    // For "FL/Collider" the slash is at 2: a child named "FL" is searched for "Collider". If that
    // fails, the next sibling named "FL" gets its turn.
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* found = Find(path);
    if (!found) ThrowMissing(path);
    return *found;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node* parent, Keep keep) {
    if (destroyed_ || parent == parent_) return;
    if (parent && (parent->destroyed_ || parent->IsWithin(*this))) {
        throw std::logic_error(fmt::format("{} cannot hang under {}", name_, parent->name_));
    }
    // Both are read while the old parent is still in place, as they depend on it.
    const Pose world_pose = pose();
    const Vec3 scale = world_scale();

    std::unique_ptr<Node> self = Detach();
    parent_ = parent;
    Siblings().push_back(std::move(self));
    // The local pose is unchanged but now means another place, and the setters below skip equal
    // values, so the cached world pose must be dropped here.
    MarkStale();
    SkipInterpolation();
    if (keep == Keep::kWorldPose) {
        SetPose(world_pose);
        // A world scale of 2 under a parent of scale 4 becomes 0.5. Under a parent scaled to 0 the
        // division is not finite, and the local scale stays as it was.
        if (const Vec3 local = scale / (parent ? parent->world_scale() : Vec3{1}); IsFinite(local))
            SetLocalScale(local);
    }
    UpdateActive();
}

int Node::sibling_index() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (destroyed_) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = Siblings();
    // The size no longer counts this node: among four siblings it is 3 here, so an index of 9
    // becomes 3, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent_ ? parent_->children_ : World::Current().roots_;
}

std::unique_ptr<Node> Node::Detach() {
    return TakeOut(Siblings(), *this);
}

Component& Node::Attach(std::unique_ptr<Component> component, const Component::Kind& kind) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.node_ = this;
    attached.kind_ = &kind;
    // A component added to a dying node counts as destroyed from the start, so `Sync` below never
    // creates it.
    attached.destroyed_ = destroyed_;
    pose_watched_ |= kind.watches_pose;
    if (!destroyed_) World::Current().Enrol(attached);
    attached.Sync();
    return attached;
}

std::unique_ptr<Component> Node::Release(Component& component) {
    return TakeOut(components_, component);
}

void Node::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("{} has no {}", name_, what));
}

} // namespace sidestreet
