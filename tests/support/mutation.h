/*
 * Makes damaged variants of valid input by erasing, repeating, overwriting or flipping bits at
 * random places, repeatably for a given generator state. Empty input comes back unchanged.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/random.h"

namespace sidestreet {

/// Damages a string or a vector of bytes in one to three places, the way a fuzzer would.
template <class Bytes>
Bytes Mutated(Bytes bytes, Rng& rng) {
    using Byte = typename Bytes::value_type;
    constexpr std::uint8_t kTelling[] = {0, 1, 0x7f, 0x80, 0xff, '9', '-', 'e', '[', '"'};
    for (int left = rng.Range(1, 4); left > 0 && !bytes.empty(); --left) {
        const int at = rng.Range(0, static_cast<int>(bytes.size()));
        // The run is cut at the end: with 10 bytes, a start at 8 and a drawn length of 5, it is 2.
        const int run = std::min(rng.Range(1, 9), static_cast<int>(bytes.size()) - at);
        // A copy, because inserting a container's own range into itself is not allowed.
        const Bytes piece(bytes.begin() + at, bytes.begin() + at + run);
        switch (rng.Range(0, 7)) {
            case 0:
                bytes.erase(bytes.begin() + at, bytes.begin() + at + run);
                break;
            case 1:
                bytes.insert(bytes.begin() + at, piece.begin(), piece.end());
                break;
            case 2:
            case 3:
                bytes[at] = static_cast<Byte>(kTelling[rng.Range(0, static_cast<int>(std::size(kTelling)))]);
                break;
            default:
                // Flips a single bit. The draw gives 0 to 6, so three of seven cases land here.
                bytes[at] ^= static_cast<Byte>(1 << rng.Range(0, 8));
        }
    }
    return bytes;
}

} // namespace sidestreet
