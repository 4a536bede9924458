/*
 * Lists four sets of post-processing settings, each adding to the one before or raising some of
 * its values.
 */
#include "content/art/quality_profiles.h"

namespace sidestreet::content {

// What a row leaves out keeps the default of `PostProfile`; the last row alone sets bloom.
std::vector<PostProfile> QualityProfiles() {
    return {
        {.name = "Plain"},
        {.name = "Graded", .vignette = 0.2f, .contrast = 1.06f, .saturation = 1.06f},
        {.name = "Smooth",
         .smoothing = EdgeSmoothing::Affordable,
         .vignette = 0.28f,
         .contrast = 1.1f,
         .saturation = 1.1f},
        {.name = "Glowing",
         .smoothing = EdgeSmoothing::Best,
         .bloom = 0.5f,
         .vignette = 0.32f,
         .contrast = 1.1f,
         .saturation = 1.12f},
    };
}

} // namespace sidestreet::content
