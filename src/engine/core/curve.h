#pragma once

#include <initializer_list>
#include <vector>

namespace sidestreet {

/// A smooth curve through its keys that never overshoots them, and holds its end values beyond them.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// With no keys the curve is 0 everywhere.
    Curve() = default;
    /// Times must ascend.
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    float operator()(float time) const;

private:
    std::vector<Key> keys_;
    std::vector<float> slopes_;
};

} // namespace sidestreet
