#pragma once

#include <atomic>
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
class PaintShop {
public:
    struct Work {
        TextureRef texture;
        Bitmap bitmap;
    };

    PaintShop(std::vector<TextureRef> textures, Bitmap (*paint)(const Texture&));

    /// Waits for the next one; nothing once all have been taken. What a painter threw is thrown here.
    std::optional<Work> TakeFinished();

private:
    void RunPainter(Bitmap (*paint)(const Texture&));

    std::vector<TextureRef> textures_;
    std::atomic<std::size_t> begun_ = 0;
    std::size_t taken_ = 0;
    std::mutex mutex_;
    std::condition_variable one_finished_;
    std::deque<std::future<Work>> finished_;
    std::vector<std::jthread> painters_; // last, so that they are joined while the rest still stands
};

} // namespace sidestreet
