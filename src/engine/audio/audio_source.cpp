/*
 * Starts a source from zero and flags the restart, which the next unpaused Audio::Update passes
 * on.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/node.h"

namespace sidestreet {

void AudioSource::Play() {
    if (!clip || !enabled()) return;
    playing_ = node().active();
    restarted_ = true;
    played_ = 0;
}

void AudioSource::OnEnable() {
    if (play_on_enable) Play();
}

} // namespace sidestreet
