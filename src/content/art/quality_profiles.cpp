#include "content/art/quality_profiles.h"

namespace sidestreet::content {

std::vector<PostProfile> QualityProfiles() {
    return {
        {.name = "Plain"},
        {.name = "Graded", .vignette = 0.2f, .contrast = 1.06f, .saturation = 1.06f},
        {.name = "Smooth", .smooth_edges = true, .vignette = 0.28f, .contrast = 1.1f, .saturation = 1.1f},
        {.name = "Glowing",
         .smooth_edges = true,
         .bloom = 0.5f,
         .vignette = 0.32f,
         .contrast = 1.1f,
         .saturation = 1.12f},
    };
}

} // namespace sidestreet::content
