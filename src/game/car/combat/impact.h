#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace sidestreet {

/// Plays one of its clips on its node's source as soon as it is created.
class Impact final : public Component {
public:
    explicit Impact(std::vector<AudioClipPtr> sounds) : sounds(std::move(sounds)) {}

    void OnCreate() override {
        audio = node().Require<AudioSource>();
        audio->clip = Random::Pick(sounds);
        audio->Play();
    }

    std::vector<AudioClipPtr> sounds;
    Handle<AudioSource> audio;
};

} // namespace sidestreet
