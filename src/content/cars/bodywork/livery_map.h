#pragma once

#include "content/cars/bodywork/design.h"

namespace sidestreet::content::bodywork {

/// Lays the right half of a body out on the livery texture, at one scale throughout. The flanks stand upright along the
/// bottom; the tail, the nose and then the top, nose first, climb the middle, which puts the texture's centre on the
/// hood. Add-on pieces are packed into the free space beside the top. The left half is the mirror image about u = 0.5.
class LiveryMap {
public:
    explicit LiveryMap(const Design& design);

    /// Sets the texture coordinates of the painted facets.
    void Unwrap(Shell& shell);

private:
    Vec2 OnChart(Chart chart, Vec3 point) const;
    void Pack(const std::vector<Facet*>& island);

    float middle_z_;
    float nose_z_;
    float nose_height_;
    Vec2 shelf_;                // m: where the next loose island goes
    float shelf_height_ = 0.0f; // m
};

} // namespace sidestreet::content::bodywork
