/*
 * Turns the vinyl designs, digits and emojis into square sprites, and paints one damage mark.
 * Every vinyl passes through one wrapper that sets up the designs' coordinates, so the drawing
 * functions need not know the sprite's size. The sets are built together on first use and then
 * kept for the life of the program.
 */
#include "content/art/vinyl_sprites.h"

#include <span>
#include <string>

#include "content/art/vinyls/designs.h"
#include "engine/core/random.h"

namespace sidestreet::content {
namespace {

constexpr int kSize = 256;
constexpr float kMargin = 4; // texels left clear, so that no edge is smeared when the sprite is filtered

// The position here is the index in `emojis`.
constexpr const char* kEmojis[] = {"😀", "😎", "😈", "😡", "🤪", "💀", "👻", "👽",    "🤖", "🔥",    "⚡", "💥",
                                   "💯", "🏆", "🏁", "🚀", "🍕",    "🍩", "🐯", "🦈", "🐉",    "🦄", "🌈", "🍀"};

Sprite Vinyl(std::string name, std::function<void(Painter&)> draw) {
    return PaintSprite(std::move(name), kSize, kSize, [draw = std::move(draw)](Painter& painter) {
        // Puts the origin in the middle at (128 - 4) / 100 = 1.24 texels per unit, so a design's
        // ±100 lands on texels 4 and 252.
        painter.Translate(painter.size() / 2.0f).Scale(Vec2{(kSize / 2.0f - kMargin) / vinyls::kReach});
        // Some patterns deliberately run past their reach; the clip trims them and keeps the
        // margin clear.
        painter.Rect(Vec2{-vinyls::kReach}, Vec2{2 * vinyls::kReach}).Clip();
        draw(painter);
    });
}

std::vector<Sprite> SetOf(std::span<const vinyls::Design> designs) {
    std::vector<Sprite> set;
    for (const vinyls::Design& design : designs) set.push_back(Vinyl(design.name, design.draw));
    return set;
}

Sprite Character(const std::string& text, const Lettering& lettering) {
    // Copies the text and lettering, as both are references that may not outlive this call.
    return Vinyl(text, [=](Painter& painter) { painter.Text(text, {}, lettering); });
}

VinylSets BuildSets() {
    VinylSets sets{.shapes = SetOf(vinyls::Shapes()),
                   .logos = SetOf(vinyls::Logos()),
                   .patterns = SetOf(vinyls::Patterns()),
                   .other = SetOf(vinyls::Pictures())};
    // Ascending order makes each digit its own index.
    for (int digit = 0; digit < 10; ++digit)
        sets.numbers.push_back(Character(std::to_string(digit), {.size = 270, .italic = true}));
    for (const char* emoji : kEmojis) sets.emojis.push_back(Character(emoji, {.size = 164, .face = Typeface::kEmoji}));
    return sets;
}

void PaintScratches(Painter& painter) {
    Rng rng{21};
    const Vec2 middle = painter.size() / 2.0f;
    painter.Circle(middle, 44)
        .Fill(Paint::Radial(middle, 44, {{0, Color::Grey(0.1f, 0.5f)}, {1, Color::Grey(0.1f, 0)}}));
    for (int i = 0; i < 22; ++i) {
        // A scratch ends at most 22 + 34 = 56 texels sideways from the middle, so it stays inside
        // the 128-texel sprite.
        const Vec2 at = middle + Vec2{rng.Range(-22.0f, 22.0f), rng.Range(-20.0f, 20.0f)};
        const Vec2 half = Vec2{1, rng.Range(-0.35f, -0.1f)} * rng.Range(8.0f, 34.0f);
        painter.Line(at - half, at + half).Stroke(Color::Grey(rng.Range(0.55f, 0.9f), 0.85f), rng.Range(0.6f, 1.8f));
    }
}

} // namespace

const VinylSets& VinylSprites() {
    static const VinylSets sets = BuildSets();
    return sets;
}

Sprite DamageMarkSprite() {
    static const Sprite sprite = PaintSprite("damage", 128, 128, PaintScratches);
    return sprite;
}

} // namespace sidestreet::content
