#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"

namespace sidestreet {

/// The beeps under a "3", "2", "1", "GO" headline: a short one on each number and a long, higher one on the start.
struct CountdownSounds {
    Handle<AudioSource> count;
    Handle<AudioSource> go;

    void Count() const {
        if (count) count->Play();
    }
    void Go() const {
        if (go) go->Play();
    }
};

} // namespace sidestreet
