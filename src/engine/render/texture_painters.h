#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace sidestreet {

/// Paints a set of textures on all cores, the largest first, and hands them over as they are done.
class TexturePainters {
public:
    struct Work {
        TextureRef texture;
        Bitmap bitmap;
    };

    TexturePainters(std::vector<TextureRef> textures, Bitmap (*paint)(const Texture&));

    /// Waits for the next one; nothing once all have been taken. What a painter threw is thrown here.
    std::optional<Work> TakeFinished();

private:
    void RunPainter(const std::stop_token& stop, Bitmap (*paint)(const Texture&));

    std::vector<TextureRef> textures_;
    std::size_t begun_ = 0;
    std::size_t taken_ = 0;
    int texels_in_hand_ = 0; // of those begun but not yet taken
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::future<Work>> finished_;
    std::vector<std::jthread> painters_; // last, so that they are joined while the rest still stands
};

} // namespace sidestreet
