#pragma once

#include <array>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/volume.h"

namespace sidestreet::physics {

struct Search {
    GroupMask groups = kEveryGroup;
    LayerMask layers = kAllLayers;
};

/// Finds volumes by place: one bounding-box tree for each group. A search allocates nothing, and its visitor must not
/// start another.
class VolumeIndex {
public:
    void Add(Volume& volume);
    void Remove(Volume& volume);
    void Move(Volume& volume);
    /// Rebuilds the trees that have grown much, which adding one by one leaves lopsided.
    void Balance();

    /// The volumes that belong to bodies.
    const std::vector<Volume*>& moving() const { return moving_; }

    /// Calls `visit(Volume&)` for every volume that may reach into the bounds.
    template <class Visit>
    void Near(const Bounds& bounds, Search search, Visit visit) {
        const btDbvtVolume box = ToBox(bounds);
        for (int group = 0; group < kGroupCount; ++group) {
            const Tree& tree = trees_[group];
            const bool wanted = (search.groups & (1 << group)) && (search.layers & tree.layers);
            if (wanted) stack_.push_back(tree.boxes.m_root);
        }
        while (!stack_.empty()) {
            const btDbvtNode* node = stack_.back();
            stack_.pop_back();
            if (!Intersect(node->volume, box)) continue;
            if (node->isinternal()) {
                stack_.push_back(node->childs[0]);
                stack_.push_back(node->childs[1]);
            } else if (Volume& volume = *static_cast<Volume*>(node->data); MaskOf(volume.layer) & search.layers) {
                visit(volume);
            }
        }
    }

    /// Calls `visit(Volume&, const RayHit&)` for every hit, in no particular order.
    template <class Visit>
    void Cast(const Ray& ray, Search search, Visit visit) {
        const Vec3 end = ray.origin + ray.direction * ray.length;
        if (!IsFinite(end) || ray.length <= 0) return;
        Near({glm::min(ray.origin, end), glm::max(ray.origin, end)}, search, [&](Volume& volume) {
            if (auto hit = volume.shape.Cast(volume.pose, ray)) {
                hit->collider = volume.collider;
                visit(volume, *hit);
            }
        });
    }

private:
    struct Tree {
        btDbvt boxes;
        LayerMask layers = 0; // of all that it has held since it was last empty
        int added = 0;        // since it was last balanced
    };

    static btDbvtVolume ToBox(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    }

    std::array<Tree, kGroupCount> trees_;
    std::vector<Volume*> moving_;
    std::vector<const btDbvtNode*> stack_;
};

} // namespace sidestreet::physics
