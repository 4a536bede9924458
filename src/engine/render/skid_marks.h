#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// A scene's tyre marks: strips on the ground, of which the oldest fade away to make room.
class SkidMarks : public Component {
public:
    static constexpr int kCapacity = 1024;

    /// One cross-section of a strip.
    struct Mark {
        Vec3 position;
        Vec3 normal;
        Vec3 half_width; // from the middle to one edge
        float opacity;
        int previous; // the mark that it continues, or -1
    };

    SkidMarks() { marks_.reserve(kCapacity); }

    /// Continues the strip that ends at `previous`, or starts one for -1, and returns the index to continue from.
    /// An `intensity` of 0.02 is plainly visible and 0.06 is black.
    int AddSkidMark(Vec3 point, Vec3 normal, float intensity, int previous);

    /// Indices count up for ever; only the last `kCapacity` are kept.
    int FirstIndex() const { return count_ - static_cast<int>(marks_.size()); }
    int EndIndex() const { return count_; }
    const Mark& At(int index) const { return marks_[index % kCapacity]; }

    float width = 0.24f; // m

private:
    std::vector<Mark> marks_;
    int count_ = 0;
};

} // namespace sidestreet
