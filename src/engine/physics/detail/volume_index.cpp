#include "engine/physics/detail/volume_index.h"

namespace sidestreet::physics {
namespace {

constexpr float kSlack = 1;      // m around a moving volume, so that most steps leave its tree alone
constexpr int kLopsidedAt = 128; // volumes added
constexpr int kExactBelow = 8;   // leaves; Bullet pairs up fewer than this by exhaustive search

} // namespace

void VolumeIndex::Add(Volume& volume) {
    Tree& tree = trees_[volume.group];
    volume.leaf = tree.boxes.insert(ToBox(volume.shape.BoundsAt(volume.pose)), &volume);
    tree.layers |= MaskOf(volume.layer);
    ++tree.added;
    if (volume.body) moving_.push_back(&volume);
}

void VolumeIndex::Remove(Volume& volume) {
    Tree& tree = trees_[volume.group];
    tree.boxes.remove(volume.leaf);
    if (tree.boxes.empty()) tree.layers = 0;
    if (volume.body) std::erase(moving_, &volume);
}

void VolumeIndex::Move(Volume& volume) {
    btDbvtVolume box = ToBox(volume.shape.BoundsAt(volume.pose));
    if (volume.leaf->volume.Contain(box)) return;
    box.Expand({kSlack, kSlack, kSlack});
    trees_[volume.group].boxes.update(volume.leaf, box);
}

void VolumeIndex::Balance() {
    for (Tree& tree : trees_) {
        if (tree.added < kLopsidedAt) continue;
        tree.boxes.optimizeTopDown(kExactBelow);
        tree.added = 0;
    }
}

} // namespace sidestreet::physics
