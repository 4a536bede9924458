#include "engine/render/gl/texture_baker.h"

#include <algorithm>
#include <limits>

#include "engine/render/frame.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/post_pass.h"
#include "engine/render/gl/world_pass.h"
#include "engine/render/render_texture.h"

namespace sidestreet::gl {
namespace {

constexpr float kFullDetail = std::numeric_limits<float>::infinity();
constexpr int kSmallestWidth = 64;
constexpr float kUnwrapping = 1.2f; // a livery is wider than its car appears
constexpr float kSlack = 1.2f;
constexpr float kCrowdWidth = 512; // the most for all but the two liveries that loom largest
constexpr int kSupersampling = 2;

/// The colour of a list that is one opaque, untextured rectangle over the whole picture.
std::optional<Color> PlainColor(const DrawList& list) {
    const std::vector<DrawVertex>& corners = list.Vertices();
    if (corners.size() != 4 || list.Batches().front().state != DrawState{}) return std::nullopt;
    const Vec2 half = list.Size() * 0.5f;
    const bool plain = std::ranges::all_of(corners, [&](const DrawVertex& corner) {
        const bool outermost = glm::all(glm::greaterThan(glm::abs(corner.position - half), half * 0.999f));
        return outermost && corner.color == corners[0].color && corner.color.a == 255;
    });
    return plain ? std::optional{corners[0].color.ToColor()} : std::nullopt;
}

glm::ivec2 SizeFor(const Texture& texture, float seen_width) {
    glm::ivec2 size{texture.Width(), texture.Height()};
    while (size.x / 2 >= kSmallestWidth && static_cast<float>(size.x / 2) >= seen_width) size = glm::max(size / 2, 1);
    return size;
}

} // namespace

void TextureBaker::Refresh(const Frame& frame, int picture_height) {
    // A livery is shared by a body and its small parts, and the largest of them decides.
    std::vector<std::pair<TextureRef, float>> shown;
    for (const FrameItem& item : frame.items) {
        const TextureRef& texture = item.material->texture;
        if (!dynamic_cast<const RenderTexture*>(texture.get())) continue;
        auto entry = std::ranges::find(shown, texture, &std::pair<TextureRef, float>::first);
        if (entry == shown.end()) entry = shown.emplace(entry, texture, 0.0f);
        entry->second = std::max(entry->second, item.screen_share);
    }
    std::ranges::sort(shown, std::greater{}, &std::pair<TextureRef, float>::second);
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        const float seen_width = shown[rank].second * static_cast<float>(picture_height) * kUnwrapping;
        Refresh(shown[rank].first, rank < 2 ? seen_width : std::min(seen_width, kCrowdWidth));
    }
}

void TextureBaker::Refresh(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) Refresh(batch.state.texture, kFullDetail);
}

void TextureBaker::Refresh(const TextureRef& texture, float seen_width) {
    const auto* source = dynamic_cast<const RenderTexture*>(texture.get());
    if (!source) return;
    TextureCopy& copy = gpu_.CopyOf(texture);
    const bool current = copy.revision == source->Revision();
    if (!current) {
        const auto* list = std::get_if<DrawList>(&source->Recorded());
        copy.plain_color = list ? PlainColor(*list) : std::nullopt;
        copy.revision = source->Revision();
    }

    const glm::ivec2 size = copy.plain_color ? glm::ivec2{1} : SizeFor(*source, seen_width);
    // It shrinks later than it grows, or a car on the threshold would be baked again and again.
    const int kept = current && copy.target ? copy.target->Size().x : 0;
    if (kept == size.x || kept == SizeFor(*source, seen_width * kSlack).x) return;
    gpu_.Settle();
    if (!copy.target) copy.target.emplace();
    std::visit([&](const auto& content) { Bake(content, *copy.target, size); }, source->Recorded());
    gpu_.Bind(0, *copy.target);
    gpu_.MakeMipmaps(copy.target->Picture(), copy.target->Size());
}

void TextureBaker::Bake(const DrawList& list, Target& target, glm::ivec2 size) {
    Refresh(list);
    target.Shape({.size = size, .mipmaps = true});
    target.Bind();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    flat_.Draw(list, size);
}

void TextureBaker::Bake(const Snapshot& snapshot, Target& target, glm::ivec2 size) {
    Frame frame;
    frame.Gather(snapshot);
    Refresh(frame, size.y);
    // Sampled as the world is, or a software rasteriser would compile every shader a second time.
    Target large;
    const bool multisampled = scene_.Multisampled();
    large.Shape({.size = multisampled ? size : size * kSupersampling, .depth = true, .multisampled = multisampled});
    large.Bind();
    world_.Draw(frame, kClear);
    gpu_.Settle();
    large.Resolve();
    gpu_.Settle();
    target.Shape({.size = size, .mipmaps = true});
    post_.Copy(large, target);
}

} // namespace sidestreet::gl
