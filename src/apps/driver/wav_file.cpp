/*
 * Writes a 44-byte header and then the samples, and checks the stream once at the end.
 */
#include "apps/driver/wav_file.h"

#include <fstream>
#include <stdexcept>

#include "engine/audio/audio.h"

namespace sidestreet {

void WriteWav(const std::string& path, std::span<const std::int16_t> samples) {
    std::ofstream file(path, std::ios::binary);
    // Lowest byte first, as the format requires: put(16, 4) writes 16, 0, 0, 0.
    const auto put = [&](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
    };
    constexpr int kFrameBytes = Audio::kChannels * 2;

    file << "RIFF";
    // What follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header, then the
    // samples.
    put(36 + samples.size_bytes(), 4);
    file << "WAVEfmt ";
    put(16, 4); // the length of this chunk
    put(1, 2);  // plain PCM
    put(Audio::kChannels, 2);
    put(AudioClip::kSampleRate, 4);
    put(AudioClip::kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2); // bits a sample
    file << "data";
    put(samples.size_bytes(), 4);
    for (std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);

    // Flushing brings out buffered errors, and a failed open also ends up here.
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

} // namespace sidestreet
