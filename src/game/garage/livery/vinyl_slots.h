#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/common/car_keys.h"

namespace sidestreet {

struct SavedVinyl {
    int index = 0;        // in its set
    std::string category; // the set's name
    Vec2 position{0.5f};  // a texture coordinate of the body
    float scale = 1;
    float rotation = 0; // degrees
    Vec3 color{1};
    int mirrored = 0;

    bool operator==(const SavedVinyl&) const = default;
};

/// The saved vinyls of one car, in slots that are used from 0 without gaps.
class VinylSlots {
public:
    explicit VinylSlots(CarKeys keys) : keys_(std::move(keys)) {}

    /// Also the lowest free slot.
    int Count() const;
    bool Full() const { return Count() == CarKeys::kVinylSlots; }

    SavedVinyl Load(int slot) const;
    void Store(int slot, const SavedVinyl& vinyl);
    /// Moves every later slot down by one.
    void Remove(int slot);
    /// Keeps the order. Only a damaged save has gaps to begin with.
    void CloseGaps();

private:
    bool Used(int slot) const;
    void Erase(int slot);

    CarKeys keys_;
};

} // namespace sidestreet
