/*
 * Keeps the nodes and drives each frame: BeginFrame swaps scenes and runs posted calls, Step runs
 * step callbacks and the simulation, EndFrame runs frame callbacks and routines. Creation
 * callbacks wait until the outermost Assemble ends, and OnStart waits for the next RunStarts.
 * Destroyed objects are only flagged at first. They keep their memory until FreeDestroyed, so
 * loops over raw pointers survive callbacks that destroy things.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <future>
#include <stdexcept>

#include "engine/core/log.h"

namespace sidestreet {

struct World::SceneLoad {
    std::string name;
    // Stays invalid if the scene has no prepare. Since it comes from std::async, destroying it
    // waits for the work to end.
    std::future<void> prepared;
};

// Defined here because the header only declares SceneLoad, and loading_ needs its full type.
World::World() = default;

World::~World() {
    Clear();
}

Node& World::Create(std::string name, const Pose& pose) {
    Node& node = Node::Make(std::move(name), nullptr);
    node.SetPose(pose);
    return node;
}

Node& World::Instantiate(const Template& build, const Pose& pose, Node* parent) {
    Node& root = Node::Make({}, parent);
    root.SetPose(pose);
    Assemble([&] { build(root); });
    return root;
}

Node& World::Instantiate(std::string_view name, const Pose& pose, Node* parent) {
    for (const auto& [known, build] : Current().templates_) {
        if (known != name) continue;
        // Holds a copy of the builder, since building may add templates and move the entries of
        // templates_.
        const auto named = [name, build = build](Node& root) {
            // "Cars/Pip" gives "Pip". Without a slash, npos + 1 wraps to 0 and the whole name is
            // kept.
            root.SetName(std::string(name.substr(name.rfind('/') + 1)));
            build(root);
        };
        return Instantiate(Template(named), pose, parent);
    }
    throw std::invalid_argument(fmt::format("there is no template {}", name));
}

void World::Assemble(const std::function<void()>& build) {
    World& world = Current();
    ++world.assembling_;
    try {
        build();
    } catch (...) {
        // An inner failure leaves the list alone, as it also holds components of the outer builds.
        if (--world.assembling_ == 0) world.unborn_.clear();
        throw;
    }
    // A template that instantiates another comes back here at depth 1, and the outer call delivers
    // both sets of callbacks.
    if (--world.assembling_ > 0) return;

    // Emptied first, because a creation callback may itself assemble something, which then gets
    // its own callbacks at once.
    std::vector<Component*> unborn = std::exchange(world.unborn_, {});
    std::ranges::sort(unborn, {}, &Component::serial);
    for (Component* component : unborn) component->Sync();
}

void World::AddTemplate(std::string name, Template build) {
    auto& templates = Current().templates_;
    std::erase_if(templates, [&](const auto& entry) { return entry.first == name; });
    templates.emplace_back(std::move(name), std::move(build));
}

bool World::HasTemplate(std::string_view name) {
    return std::ranges::any_of(Current().templates_, [&](const auto& entry) { return entry.first == name; });
}

Node* World::FindWithTag(std::string_view tag) {
    const auto tagged = Current().by_tag_.find(tag);
    if (tagged == Current().by_tag_.end()) return nullptr;
    const auto found = std::ranges::find_if(tagged->second, &Node::active);
    return found == tagged->second.end() ? nullptr : *found;
}

std::vector<Node*> World::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> found;
    if (const auto tagged = Current().by_tag_.find(tag); tagged != Current().by_tag_.end()) {
        std::ranges::copy_if(tagged->second, std::back_inserter(found), &Node::active);
    }
    return found;
}

void World::Retag(Node& node, std::string_view tag) {
    if (!node.tag_.empty()) std::erase(by_tag_[node.tag_], &node);
    node.tag_ = tag;
    if (tag.empty()) return;
    std::vector<Node*>& tagged = by_tag_[node.tag_];
    // Keeps creation order whenever the tag is given: node 5 goes between nodes 3 and 7.
    tagged.insert(std::ranges::upper_bound(tagged, node.serial_, {}, &Node::serial_), &node);
}

void World::Enrol(Component& component) {
    // Serials only grow, so appending keeps the lists below in creation order.
    component.serial_ = ++last_serial_;
    by_kind_[component.kind_].push_back(&component);
    if (component.kind_->steps) steppers_.push_back(&component);
    if (component.kind_->has_frames) framers_.push_back(&component);
}

void World::AddScene(std::string name, SceneSource source) {
    Current().scenes_[std::move(name)] = std::move(source);
}

const SceneSource& World::Scene(std::string_view name) const {
    const auto found = scenes_.find(name);
    if (found == scenes_.end()) throw std::invalid_argument(fmt::format("there is no scene {}", name));
    return found->second;
}

void World::LoadScene(std::string_view name) {
    World& world = Current();
    if (world.loading_) return;
    // Looked up before loading_ is set, so that an unknown name throws without leaving a load
    // pending.
    const SceneSource& scene = world.Scene(name);
    world.loading_ = std::make_unique<SceneLoad>(std::string(name));
    if (scene.prepare) world.loading_->prepared = std::async(std::launch::async, scene.prepare);
}

void World::LoadSceneNow(std::string_view name) {
    World& world = Current();
    const SceneSource& scene = world.Scene(name);
    std::string wanted(name);
    // Drops a pending load, after waiting for its preparation to end.
    world.loading_.reset();
    // Runs on the calling thread. If it throws, the old scene still stands.
    if (scene.prepare) scene.prepare();
    world.ReplaceScene(std::move(wanted));
}

void World::ReplaceScene(std::string name) {
    DestroyRoots(false);
    // Set before building, so that builders and creation callbacks already see the new name.
    scene_name_ = std::move(name);
    Assemble(Scene(scene_name_).build);
    SafelyRaise(scene_loaded, scene_name_);
}

void World::DestroyRoots(bool persistent_too) {
    // Last made goes first. A callback may make or destroy other roots on the way.
    const auto doomed = [&](const auto& root) { return !root->destroyed_ && (persistent_too || !root->persistent_); };
    // The search begins anew after each Destroy, since changes to roots_ invalidate iterators. It
    // also catches roots that callbacks made meanwhile.
    for (auto next = roots_.rbegin(); (next = std::find_if(roots_.rbegin(), roots_.rend(), doomed)) != roots_.rend();) {
        (*next)->Destroy();
    }
}

// Not to be called from inside a routine or callback, as it frees nodes and routines at once. The
// new scheduler at the end also drops calls still posted.
void World::Clear() {
    loading_.reset();
    DestroyRoots(true);
    FreeDestroyed();
    scheduler_ = Scheduler();
}

void World::PostAfter(double real_seconds, std::function<void()> call) {
    Current().scheduler_.Post(real_seconds, std::move(call));
}

void World::ReportException() {
    ++errors_;
    try {
        // Rethrows the exception being handled, so this must be called from within a catch block;
        // elsewhere it would end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in a callback: {}", error.what());
    } catch (...) {
        Log::Error("Exception in a callback");
    }
}

void World::BeginFrame(bool wait_for_scene) {
    const auto prepared = [&](const std::future<void>& work) {
        // A wait of zero seconds only polls, so the old scene plays on until the work is done.
        return !work.valid() || wait_for_scene || work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (loading_ && prepared(loading_->prepared)) {
        // Moving the load out clears loading_ first, so the new scene's builder can already ask
        // for another scene.
        Safely([&, load = std::move(loading_)] {
            // Passes on an exception from the preparation before anything is destroyed; it is
            // logged and the old scene stays.
            if (load->prepared.valid()) load->prepared.get();
            ReplaceScene(load->name);
        });
        // Lets the new scene start before posted calls can touch it.
        RunStarts();
    }
    scheduler_.RunPosted();
    RunStarts();
}

void World::RunStarts() {
    // OnStart may add components, so batches repeat until none are left.
    while (!unstarted_.empty()) {
        std::vector<Component*> batch = std::exchange(unstarted_, {});
        std::ranges::sort(batch, {}, &Component::serial);
        for (Component* component : batch) {
            // Marked as started before the call, so an OnStart that throws is not run again.
            if (component->live_ && !std::exchange(component->started_, true)) Safely([&] { component->OnStart(); });
        }
    }
}

void World::RunEach(const std::vector<Component*>& components, void (Component::*callback)()) {
    // By index: a callback may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Checked at each turn, as an earlier callback may have ended this component. One added
        // during the pass has not started and is passed over.
        if (component.live_ && component.started_) Safely([&] { (component.*callback)(); });
    }
}

void World::Step(const std::function<void()>& simulate) {
    RunStarts();
    ++step_;
    // From here on moved_ belongs to this step alone, and Interpolation reads it afterwards.
    moved_.clear();
    stepping_ = true;
    RunEach(steppers_, &Component::OnStep);
    Safely(simulate);
    stepping_ = false;
}

void World::EndFrame() {
    RunStarts();
    RunEach(framers_, &Component::OnFrame);
    scheduler_.ResumeDue();
    RunStarts(); // so that nothing is drawn before it has set itself up
    // Comes last because it destroys coroutine frames, which must not happen while a routine runs.
    FreeDestroyed();
}

void World::PauseApplication() {
    // Merged into a copy, since the lists are split by kind and the callbacks should follow
    // overall creation order.
    std::vector<Component*> all;
    for (const auto& [kind, components] : by_kind_) all.insert(all.end(), components.begin(), components.end());
    std::ranges::sort(all, {}, &Component::serial);
    RunEach(all, &Component::OnApplicationPause);
}

void World::FreeDestroyed() {
    scheduler_.Sweep();
    if (dead_nodes_.empty() && dead_components_.empty()) return;

    const auto destroyed = [](const auto* object) { return object->destroyed_; };
    // The lists let go of destroyed objects before these are deleted, or the next pass would
    // follow dangling pointers.
    for (auto& [kind, components] : by_kind_) std::erase_if(components, destroyed);
    for (auto* components : {&steppers_, &framers_, &unstarted_}) std::erase_if(*components, destroyed);
    std::erase_if(moved_, destroyed);
    // Moved out first, since a destructor may destroy something else.
    const auto nodes = std::exchange(dead_nodes_, {});
    // Declared after the nodes and therefore destroyed before them. Whatever a destructor buries
    // waits for the next call.
    const auto components = std::exchange(dead_components_, {});
}

int World::CountNodes() const {
    int count = 0;
    for (const auto& root : roots_) root->Walk([&](Node&) { ++count; });
    return count;
}

// With a share of 0.25, a node that went from 10 to 14 stands at 11. Each node may be in moved_
// only once, or its blended pose would be saved as the true one.
World::Interpolation::Interpolation(float share) {
    for (Node* node : Current().moved_) {
        if (!node->interpolated_) continue;
        const Node::Transform from = node->before_step_, to = node->local_;
        true_poses_.emplace_back(node, to);
        node->local_ = {Lerp(from.position, to.position, share), Nlerp(from.rotation, to.rotation, share),
                        Lerp(from.scale, to.scale, share)};
        node->MarkStale();
    }
}

// Writes through the stored pointers, so FreeDestroyed must not run while an Interpolation lives.
World::Interpolation::~Interpolation() {
    for (const auto& [node, pose] : true_poses_) {
        node->local_ = pose;
        node->MarkStale();
    }
}

} // namespace sidestreet
