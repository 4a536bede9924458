#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace sidestreet {
namespace {

constexpr int kVoices = 48;
constexpr float kAudibleGain = 0.002f;
constexpr float kLowestPitch = 0.01f;
constexpr float kSourceRadius = 1.5f; // m; a sound this near fills both ears instead of flipping between them
// A source stopped mid-wave drops to zero from one sample to the next, which is heard as a click. So a voice that
// falls silent is turned down first: the mixer glides a change of gain over the next stretch that it mixes, a frame's
// worth or less, so that by this time the voice is mute and may be stopped.
constexpr std::int64_t kFadeNanoseconds = 40'000'000;

// The limiter keeps a full grid of engines, or an explosion, from clipping.
// clang-format off
constexpr std::array<ALCint, 3> kSpeakerOptions{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
constexpr std::array<ALCint, 9> kRecorderOptions{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                                 ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                                 ALC_FREQUENCY, AudioClip::kSampleRate, 0};
// clang-format on

#if defined(__linux__)
extern "C" void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                                const char* /*format*/, ...) {}
#endif

/// With no sound device the sound library and the system's sound layer under it each print their own errors, a screen
/// of them, before the game says once that it runs silent. They say nothing that line does not, so they are told to
/// keep quiet before the first device is opened. Whoever wants them sets ALSOFT_LOGLEVEL.
void QuietenSoundLibraries() {
    static const bool quiet = [] {
        setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
#if defined(__linux__)
        // The sound library loads the system's sound layer by this name itself, and finds this very copy of it.
        if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            if (auto set_handler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
                set_handler(IgnoreAlsaError);
        }
#endif
        return true;
    }();
    (void)quiet;
}

/// The default resampler is linear, which buzzes on an engine loop slowed to a tenth for idling.
ALint FindSmoothResampler() {
    for (ALint i = 0; i < alGetInteger(AL_NUM_RESAMPLERS_SOFT); ++i) {
        if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, i)).find("Sinc") != std::string_view::npos)
            return i;
    }
    return alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
}

} // namespace

struct Mixer::Device {
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool clock = false;
};

std::unique_ptr<Mixer> Mixer::Open(Output output) {
    QuietenSoundLibraries();
    const bool to_memory = output == Output::kMemory;
    auto device = std::make_unique<Device>();
    device->handle = to_memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device->handle) return nullptr;
    device->context = alcCreateContext(device->handle, to_memory ? kRecorderOptions.data() : kSpeakerOptions.data());
    if (!device->context) return nullptr;
    device->clock = alcIsExtensionPresent(device->handle, "ALC_SOFT_device_clock") == ALC_TRUE;
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)), voices_(kVoices) {
    alcMakeContextCurrent(device_->context);
    alDistanceModel(AL_NONE); // Gains arrive with the distance already in them.
    alGenSources(1, &cue_);

    const ALint resampler = FindSmoothResampler();
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_SOURCE_RESAMPLER_SOFT, resampler);
        alSourcef(voice.source, AL_SOURCE_RADIUS, kSourceRadius);
    }
}

Mixer::~Mixer() {
    alDeleteSources(1, &cue_);
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::Play(const Sound& sound) {
    if (!(sound.gain >= kAudibleGain && sound.pitch >= kLowestPitch)) return;
    Voice* voice = FindVoice(sound.id);
    const bool begin = !voice || sound.restart || voice->clip != sound.clip.get();
    if (voice && begin) {
        // Cut off for its own restart, the old sound would click: it fades out where it is, and the new one starts
        // on a voice of its own, if there is one to spare.
        if (Voice* spare = FindFreeVoice()) FadeOut(*std::exchange(voice, spare));
    }
    if (!voice) voice = FindFreeVoice();
    if (!voice) return;

    *voice = {.source = voice->source, .id = sound.id, .clip = sound.clip.get(), .wanted = true};
    alSourcef(voice->source, AL_PITCH, sound.pitch);
    alSourcef(voice->source, AL_GAIN, sound.gain);
    alSource3f(voice->source, AL_POSITION, sound.offset.x, sound.offset.y, -sound.offset.z); // OpenAL is right-handed.
    alSourcei(voice->source, AL_LOOPING, sound.loop);
    if (begin) Begin(voice->source, sound.clip, sound.played);
}

void Mixer::PlayCue(const AudioClipPtr& clip, float gain) {
    alSourcef(cue_, AL_GAIN, gain);
    Begin(cue_, clip, 0);
}

void Mixer::Commit() {
    const std::int64_t now = Clock();
    for (Voice& voice : voices_) {
        if (std::exchange(voice.wanted, false)) continue;
        if (voice.id != 0) {
            FadeOut(voice);
        } else if (voice.silent_at != 0 && now >= voice.silent_at) {
            alSourceStop(voice.source);
            voice.silent_at = 0;
        }
    }
}

void Mixer::Render(std::span<std::int16_t> samples) {
    alcRenderSamplesSOFT(device_->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

Mixer::Voice* Mixer::FindVoice(std::uint64_t id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    return found == voices_.end() ? nullptr : &*found;
}

Mixer::Voice* Mixer::FindFreeVoice() {
    const auto found =
        std::ranges::find_if(voices_, [](const Voice& voice) { return voice.id == 0 && voice.silent_at == 0; });
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::FadeOut(Voice& voice) {
    voice = {.source = voice.source};
    if (device_->clock) {
        alSourcef(voice.source, AL_GAIN, 0);
        voice.silent_at = Clock() + kFadeNanoseconds;
    } else {
        alSourceStop(voice.source); // without a clock there is no telling when the fade would be over
    }
}

std::int64_t Mixer::Clock() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(device_->handle, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return nanoseconds;
}

void Mixer::Begin(unsigned source, const AudioClipPtr& clip, float played) {
    unsigned& buffer = buffers_[clip];
    if (buffer == 0) {
        const std::span<const float> samples = clip->Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     AudioClip::kSampleRate);
    }
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, played);
    alSourcePlay(source);
}

} // namespace sidestreet
