#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/detail/solver.h"
#include "engine/physics/detail/volume_index.h"

namespace sidestreet::physics {

/// A collider as it was when a report was drawn up. A callback may switch it off before its own turn comes.
struct Party {
    explicit Party(const Volume& volume);

    bool present() const;

    Fitting* fitting;
    std::uint64_t ticket;
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

/// Tells components of the touches that have just begun.
class ContactReports {
public:
    void Collect(const std::vector<Touch>& touches);
    void Deliver();

    /// Whether the two pressed on each other in the last solve.
    bool Touching(const Volume& a, const Volume& b) const;

private:
    struct Report {
        Party first;
        Party second;
        Vec3 point;
        Vec3 normal;
        Vec3 relative_velocity;
        Vec3 impulse;
    };

    std::vector<PairKey> touching_; // volume ids, sorted
    std::vector<PairKey> touched_;  // the same, one step earlier
    std::vector<Report> begun_;
};

/// Tells components what enters, stays in and leaves triggers. All searches start from the volumes of bodies.
class TriggerReports {
public:
    void Collect(VolumeIndex& index, const LayerMatrix& layers);
    void Deliver();

    /// Ends a collider's overlaps without an exit.
    void Forget(std::uint64_t ticket) { forgotten_.push_back(ticket); }

private:
    struct Overlap {
        Party first;
        Party second;

        PairKey key() const { return {first.ticket, second.ticket}; }
    };

    std::vector<Overlap> overlaps_; // sorted by key
    std::vector<Overlap> earlier_;  // the same, one step earlier
    std::vector<std::uint64_t> forgotten_;
};

} // namespace sidestreet::physics
