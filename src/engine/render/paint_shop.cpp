/*
 * Paints textures on several threads and hands over each result once, in the order they finish.
 * Painters claim textures through a shared counter and queue their results for TakeFinished.
 */
#include "engine/render/paint_shop.h"

#include <algorithm>

namespace sidestreet {

PaintShop::PaintShop(std::vector<TextureRef> textures, Bitmap (*paint)(const Texture&)) : textures_(std::move(textures)) {
    // Largest first, so that a long job is not left running alone at the end.
    std::ranges::sort(textures_, std::greater{}, [](const TextureRef& texture) { return texture->Width() * texture->Height(); });
    // hardware_concurrency may return 0.
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    while (painters_.size() < std::min(cores, textures_.size())) painters_.emplace_back([this, paint] { RunPainter(paint); });
}

void PaintShop::RunPainter(Bitmap (*paint)(const Texture&)) {
    for (std::size_t next; (next = begun_++) < textures_.size();) {
        // The task keeps an exception from `paint` in its future, and get() in TakeFinished throws
        // it to the caller.
        std::packaged_task<Work()> task{[&] { return Work{textures_[next], paint(*textures_[next])}; }};
        task();
        const std::scoped_lock lock{mutex_};
        finished_.push_back(task.get_future());
        one_finished_.notify_one();
    }
}

std::optional<PaintShop::Work> PaintShop::TakeFinished() {
    // `taken_` is counted outside the lock, so calls must come from one thread at a time.
    if (taken_ == textures_.size()) return std::nullopt;
    ++taken_;
    std::unique_lock lock{mutex_};
    one_finished_.wait(lock, [&] { return !finished_.empty(); });
    std::future<Work> work = std::move(finished_.front());
    finished_.pop_front();
    return work.get();
}

} // namespace sidestreet
