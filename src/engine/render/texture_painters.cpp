/*
 * Painter threads take textures from a sorted list under one mutex, paint unlocked and queue the
 * results as futures. A budget of texels covers a picture from its start until TakeFinished hands
 * it over, so painters wait when the caller falls behind.
 */
#include "engine/render/texture_painters.h"

#include <algorithm>

namespace sidestreet {
namespace {

// A painter needs several times its picture's memory, so only this much is under way at once.
constexpr int kMostTexelsInHand = 6'800'000;

int TexelsIn(const TextureRef& texture) {
    return texture->Width() * texture->Height();
}

} // namespace

TexturePainters::TexturePainters(std::vector<TextureRef> textures, Bitmap (*paint)(const Texture&))
    : textures_(std::move(textures)) {
    std::ranges::sort(textures_, std::greater{}, TexelsIn);
    // hardware_concurrency may return 0, which would leave nobody to paint.
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    while (painters_.size() < std::min(cores, textures_.size()))
        painters_.emplace_back([this, paint](const std::stop_token& stop) { RunPainter(stop, paint); });
}

void TexturePainters::RunPainter(const std::stop_token& stop, Bitmap (*paint)(const Texture&)) {
    const auto done_or_room = [&] {
        // With nothing in hand even an oversized texture may start. Otherwise 2048 by 2048 leaves
        // no room for a second, as 8388608 exceeds the limit.
        return begun_ == textures_.size() || texels_in_hand_ == 0 ||
               texels_in_hand_ + TexelsIn(textures_[begun_]) <= kMostTexelsInHand;
    };
    std::unique_lock lock{mutex_};
    while (changed_.wait(lock, stop, done_or_room) && begun_ < textures_.size()) {
        const TextureRef& texture = textures_[begun_++];
        texels_in_hand_ += TexelsIn(texture);
        lock.unlock();
        // The task keeps an exception in its future, where it would otherwise end the process.
        std::packaged_task<Work()> task{[&] { return Work{texture, paint(*texture)}; }};
        task();
        lock.lock();
        finished_.push_back(task.get_future());
        changed_.notify_all();
    }
}

std::optional<TexturePainters::Work> TexturePainters::TakeFinished() {
    // `taken_` is read outside the lock, so only one thread may take.
    if (taken_ == textures_.size()) return std::nullopt;
    ++taken_;
    std::unique_lock lock{mutex_};
    changed_.wait(lock, [&] { return !finished_.empty(); });
    Work work = finished_.front().get();
    finished_.pop_front();
    texels_in_hand_ -= TexelsIn(work.texture);
    changed_.notify_all();
    return work;
}

} // namespace sidestreet
