#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include <functional>
#include <string_view>
#include <vector>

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

/// The loudest sample in the left and the right ear, once a change has settled: a sound that stops fades out over
/// the first stretch mixed after it.
Vec2 Hear(Engine& engine) {
    std::vector<std::int16_t> samples(4096);
    engine.Frame(0.01);
    for (int i = 0; i < 3; ++i) engine.audio.Mix(samples);
    Vec2 peak;
    for (size_t i = 0; i < samples.size(); ++i) peak[i % 2] = std::max<float>(peak[i % 2], std::abs(samples[i]));
    return peak;
}

/// The right ear over some frames of 1/60 s, each mixed as it is run, as the game does.
std::vector<float> Listen(Engine& engine, int frames) {
    std::vector<float> right;
    std::vector<std::int16_t> samples(2 * AudioClip::kSampleRate / 60);
    for (int i = 0; i < frames; ++i) {
        engine.Frame(1.0 / 60);
        engine.audio.Mix(samples);
        for (size_t j = 1; j < samples.size(); j += 2) right.push_back(samples[j]);
    }
    return right;
}

float LargestStep(const std::vector<float>& samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

TEST(Audio, ASoundThatStopsPausesResumesOrRestartsGlidesInsteadOfClicking) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&, AudioListener&)> change;
        bool heard_after; // from the third frame on
    };
    const std::vector<Case> cases{
        {"stop", [](AudioSource& source, AudioListener&) { source.Stop(); }, false},
        {"switch off", [](AudioSource& source, AudioListener&) { source.SetEnabled(false); }, false},
        {"destroy", [](AudioSource& source, AudioListener&) { source.node().Destroy(); }, false},
        {"pause", [](AudioSource&, AudioListener& listener) { listener.paused = true; }, false},
        {"mute", [](AudioSource&, AudioListener& listener) { listener.volume = 0; }, false},
        {"restart", [](AudioSource& source, AudioListener&) { source.Play(); }, true},
        {"resume", [](AudioSource&, AudioListener& listener) { listener.paused = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        ASSERT_TRUE(engine.audio.OpenRecorder());
        AudioSource& source = World::Create("source", {{6, 0, 0}}).Add<AudioSource>(Tone());
        source.loop = true;
        source.Play();
        // Five frames of 1/60 s end three quarters into a cycle of the tone, where it is at its peak: a source cut off
        // there, or taken up again there after a pause, jumps by half the full scale.
        Listen(engine, 2);
        const float steady = LargestStep(Listen(engine, 3));
        ASSERT_GT(steady, 500);
        if (std::string_view(c.name) == "resume") {
            engine.audio.listener.paused = true;
            Listen(engine, 5);
        }

        c.change(source, engine.audio.listener);
        const std::vector<float> around = Listen(engine, 4);

        EXPECT_LT(LargestStep(around), 1.5f * steady);
        const float after = Loudest({around.begin() + 2 * AudioClip::kSampleRate / 60, around.end()}); // from frame 3
        if (c.heard_after) {
            EXPECT_GT(after, 5000);
        } else {
            EXPECT_LE(after, 2); // dither
        }
    }
}

TEST(Audio, AVoiceIsFreeAgainOnceItHasFadedOut) {
    Engine engine;
    ASSERT_TRUE(engine.audio.OpenRecorder());
    for (int round = 0; round < 3; ++round) { // more sounds than there are voices
        std::vector<Node*> nodes;
        for (int i = 0; i < 40; ++i) {
            nodes.push_back(&World::Create("source", {{6, 0, 0}}));
            AudioSource& source = nodes.back()->Add<AudioSource>(Tone());
            source.loop = true;
            source.volume = 0.02f; // quiet enough together for the limiter to leave alone
            source.Play();
        }
        Listen(engine, 2);
        for (Node* node : nodes) node->Destroy();
        Listen(engine, 4);
    }
    AudioSource& last = World::Create("source", {{6, 0, 0}}).Add<AudioSource>(Tone());
    last.loop = true;
    last.Play();
    EXPECT_GT(Loudest(Listen(engine, 2)), 5000);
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

// Where there is a sound device this passes whatever the libraries would have said without one.
TEST(Audio, OpeningTheSpeakersLeavesTheErrorStreamToTheGame) {
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    std::FILE* caught = std::tmpfile();
    ASSERT_NE(caught, nullptr);
    dup2(fileno(caught), STDERR_FILENO);
    {
        Engine engine;
        engine.audio.OpenSpeakers();
    }
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);

    std::string said(4096, '\0');
    std::rewind(caught);
    said.resize(std::fread(said.data(), 1, said.size(), caught));
    std::fclose(caught);
    EXPECT_EQ(said, "");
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
