/*
 * Records what the left ear hears from a running car, boils it down to one number, a strongest
 * tone or a share of treble, and holds that against the exhaust pitch or a fixed limit. The
 * recordings interleave their channels, hence the strides of kChannels. The last test drives no
 * car: it reads the generated clips themselves, for jumps at a loop's seam and for silence at a
 * one-shot's ends.
 */
#include <map>

#include "content/cars/catalogue.h"
#include "content/sounds/engine_voice.h"
#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/car/drivetrain/low_rev_layer.h"
#include "support/proving_ground.h"

namespace sidestreet {
namespace {

/// Hz of the strongest tone in the left ear, near `around`.
float StrongestTone(const std::vector<std::int16_t>& samples, float around) {
    // Tries some 70 frequencies, each 1 % above the last, against a cosine and a sine. The length
    // of the two sums doesn't depend on where in its cycle the tone begins, so a recording may
    // start anywhere. Silence gives 0.
    float strongest = 0, best = 0;
    for (float hertz = around * 0.7f; hertz < around * 1.4f; hertz *= 1.01f) {
        Vec2 sum;
        for (size_t i = 0; i < samples.size(); i += Audio::kChannels) {
            const float phase = 2 * kPi * hertz * static_cast<float>(i / Audio::kChannels) / AudioClip::kSampleRate;
            sum += Vec2{std::cos(phase), std::sin(phase)} * static_cast<float>(samples[i]);
        }
        if (glm::length(sum) > strongest) strongest = glm::length(sum), best = hertz;
    }
    return best;
}

/// dB of the left ear's power that lies above about 2 kHz.
float TopEnd(const std::vector<std::int16_t>& samples) {
    // Two high-pass filters in series cut the lows more steeply than one. Being a ratio, the
    // result ignores loudness: -40 dB is a ten-thousandth of the power.
    content::synth::Filter first(2000), second(2000);
    double all = 0, top = 0;
    for (size_t i = 0; i < samples.size(); i += Audio::kChannels) {
        const float sample = samples[i];
        const float high = second.High(first.High(sample));
        all += sample * sample;
        top += high * high;
    }
    return static_cast<float>(10 * std::log10(top / all));
}

using EngineSound = ProvingGround;

TEST_F(EngineSound, AnIdleKeepsItsTopEndAndTheLowRevLayerGivesWayAsTheRevsRise) {
    for (const std::string_view model : {"Pip", "Regent", "Brawler"}) {
        SCOPED_TRACE(model);
        Reset();
        const Car& car = Ready(model);
        const AudioSource& layer = car.node().At("ExhaustSound/LowRevs").Require<AudioSource>();
        Run(1);
        const std::vector<std::int16_t> idle = game->Listen(0.5);
        EXPECT_GT(TopEnd(idle), -40); // a slowed loop on its own keeps about -53
        // 16-bit samples end at 32,767, so a lower peak shows that the top was not clipped.
        EXPECT_LT(std::ranges::max(idle), 30'000);
        // The low-rev loops are made for kRevs, so dividing by it makes the layer sound the same
        // revs as the exhaust.
        EXPECT_NEAR(layer.pitch, car.exhaust.pitch() / LowRevLayer::kRevs, 1e-4f);

        Hold({Key::kW});
        RunUntil([&] { return car.exhaust.pitch() > 0.6f; }, 5);
        Run(0.1f);
        EXPECT_EQ(layer.volume, 0);
        Hold({});
    }
}

TEST_F(EngineSound, TheRecordingFollowsTheRevsUpAndDownEachShiftWithoutClipping) {
    const Car& car = Ready("Regent");
    // Six firings in every two turns of the crank: 6000 rpm would give 6 * 6000 / 120 = 300 Hz.
    const float firing_rate = 6 * CarEngine::kRpmPerPitch / 120; // Hz at pitch 1
    Hold({Key::kW});
    Run(0.6f);

    std::map<int, std::vector<float>> tones; // by gear
    while (car.gearbox.gear < 6) {
        const float before = car.exhaust.pitch();
        const std::vector<std::int16_t> heard = game->Listen(0.06);
        // The revs move while listening, so the tone should lie near the mean: pitches of 0.80 and
        // 0.84 give 0.82.
        const float expected = firing_rate * (before + car.exhaust.pitch()) / 2;
        const float tone = StrongestTone(heard, expected);
        EXPECT_NEAR(tone, expected, expected * 0.1f);
        EXPECT_LT(std::ranges::max(heard), 30'000);
        tones[car.gearbox.gear].push_back(tone);
    }
    for (int gear = 2; gear < 6; ++gear) {
        const float lowest = std::ranges::min(tones[gear]);
        // After a gear that peaked at 200 Hz, the next has to dip below 188 Hz, and from a low of
        // 180 climb past 189.
        EXPECT_LT(lowest, std::ranges::max(tones[gear - 1]) * 0.94f) << gear;
        EXPECT_GT(std::ranges::max(tones[gear]), lowest * 1.05f) << gear;
    }
}

TEST(Clips, LoopsJoinUpAndStartAtRestAndOneShotsStartAndEndInSilence) {
    using namespace content::sounds;
    std::vector loops{TurboWhistle(), FullBoost(), Skid(), Rumble(), NitroRush()};
    for (const content::CarModel& model : content::Catalogue()) {
        loops.push_back(content::MakeExhaustLoop(model.voice));
        loops.push_back(content::MakeEngineLoop(model.voice));
        loops.push_back(content::MakeLowRevExhaustLoop(model.voice, LowRevLayer::kRevs));
        loops.push_back(content::MakeLowRevEngineLoop(model.voice, LowRevLayer::kRevs));
    }
    for (const AudioClipPtr& loop : loops) {
        const auto samples = loop->Samples();
        float steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        // A loop's last sample is followed by its first, so that step may be no larger than the
        // steepest one inside.
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        EXPECT_LT(std::abs(samples.front()), 0.02f); // a source starts a loop here, with no fade
        EXPECT_THAT(steepest, testing::AllOf(testing::Gt(0), testing::Lt(0.6f)));
    }

    for (const AudioClipPtr& shot :
         {BlowOff(), BoostFlutter(), Backfire(), AntiLag(), ShiftUp(), ShiftDown(), Horn(), Crashes()[0], Gunshot(),
          Ricochets()[0], Explosion(), Click(), CountdownBeep(), StartBeep()}) {
        const auto samples = shot->Samples();
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; }));
        EXPECT_GT(std::ranges::max(samples), 0.1f);
    }
}

} // namespace
} // namespace sidestreet
