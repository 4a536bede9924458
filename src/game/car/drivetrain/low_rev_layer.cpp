#include "game/car/drivetrain/low_rev_layer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"

namespace sidestreet {
namespace {

constexpr float kFullUpTo = 0.15f; // pitch: an idle and a little over
constexpr float kGoneAt = 0.5f;    // pitch: where the main loop has kept enough of its top end on its own
constexpr float kLevel = 1.5f;     // the layer is quieter than the loop where they meet, yet it must carry an idle

} // namespace

LowRevLayer::LowRevLayer(Handle<AudioSource> main, Handle<AudioSource> layer)
    : main(std::move(main)), layer(std::move(layer)) {}

float LowRevLayer::Share(float pitch) {
    const float rise = std::clamp((kGoneAt - pitch) / (kGoneAt - kFullUpTo), 0.0f, 1.0f);
    return rise * rise * (3 - 2 * rise);
}

void LowRevLayer::OnFrame() {
    if (!main || !layer) return;
    const AudioSource& loop = *main;
    AudioSource& under = *layer;
    if (!loop.playing()) {
        under.Stop();
        return;
    }
    if (!under.playing()) under.Play();
    under.pitch = loop.pitch / kRevs;
    under.volume = std::min(loop.volume, 1.0f) * Share(loop.pitch) * kLevel; // a volume above 1 is heard as 1
    under.min_distance = loop.min_distance;
    under.max_distance = loop.max_distance;
}

} // namespace sidestreet
