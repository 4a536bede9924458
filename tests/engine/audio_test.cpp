#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace sidestreet {
namespace {

AudioClipPtr Tone() {
    return std::make_shared<const AudioClip>(1, [](std::span<float> samples) {
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2 * kPi * static_cast<float>(i % 100) / 100);
    });
}

/// The loudest sample in the left and the right ear, once a change has settled.
Vec2 Hear(Engine& engine) {
    std::vector<std::int16_t> samples(4096);
    engine.Frame(0.01);
    engine.audio.Mix(samples);
    engine.audio.Mix(samples);
    Vec2 peak;
    for (size_t i = 0; i < samples.size(); ++i) peak[i % 2] = std::max<float>(peak[i % 2], std::abs(samples[i]));
    return peak;
}

TEST(Audio, WithNoDeviceASourcePlaysForItsLengthAtItsPitchAndWaitsOutAPause) {
    Engine engine;
    AudioSource& source = World::Create("source").Add<AudioSource>(Tone());
    source.pitch = 2;
    source.Play();
    engine.Run(0.4);
    engine.audio.listener.paused = true;
    engine.Run(5);
    EXPECT_TRUE(source.playing());
    engine.audio.listener.paused = false;
    engine.Run(0.2);
    EXPECT_FALSE(source.playing());
}

TEST(Audio, ASourceIsHeardOnItsSideFainterFromAfarAndNotOnceItIsGone) {
    Engine engine;
    ASSERT_TRUE(engine.audio.OpenRecorder());
    Node& node = World::Create("source", {{6, 0, 0}});
    AudioSource& source = node.Add<AudioSource>(Tone());
    source.loop = true;
    source.Play();
    const Vec2 near = Hear(engine);
    EXPECT_GT(near.y, 2 * near.x);

    node.SetPosition({24, 0, 0});
    EXPECT_NEAR(Hear(engine).y / near.y, 0.25f, 0.03f);
    engine.audio.listener.paused = true;
    EXPECT_LE(Hear(engine).y, 2); // dither
    engine.audio.listener.paused = false;
    EXPECT_GT(Hear(engine).y, 1000);
    node.Destroy();
    EXPECT_LE(Hear(engine).y, 2);
}

} // namespace
} // namespace sidestreet
