#pragma once

#include <algorithm>

namespace sidestreet {

/// A tyre's grip over its slip: it rises to the extremum, blends smoothly to the asymptote and stays there.
struct FrictionCurve {
    float extremum_slip = 0.7f;
    float extremum_value = 0.8f;
    float asymptote_slip = 1;
    float asymptote_value = 1;
    float stiffness = 2.9f; // scales the whole curve

    /// Force per unit of load, for a slip of zero or more.
    float Grip(float slip) const {
        if (slip < extremum_slip) return slip * GripPerSlip(slip);
        if (slip >= asymptote_slip) return stiffness * asymptote_value;
        const float t = (slip - extremum_slip) / (asymptote_slip - extremum_slip);
        return stiffness * (extremum_value + (asymptote_value - extremum_value) * t * t * (3 - 2 * t));
    }

    /// `Grip(slip) / slip`, defined at zero too.
    float GripPerSlip(float slip) const {
        if (slip >= extremum_slip) return Grip(slip) / std::max(slip, 1e-6f);
        return stiffness * extremum_value * (2 - slip / extremum_slip) / extremum_slip;
    }

    float Peak() const { return stiffness * std::max(extremum_value, asymptote_value); }
};

} // namespace sidestreet
