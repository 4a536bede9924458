/*
 * Turns a string into glyphs placed in a box whose origin is at the bottom left, with y pointing
 * up. The text is parsed into letters measured at full size, broken into lines, and scaled down
 * until the block fits or the limit is near. Only then are pens placed. The letters keep their
 * full-size measures throughout, so the scale is applied wherever a length leaves this code.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/ui/rich_text.h"

namespace sidestreet::ui {
namespace {

// A step is taken only if its result stays at or above this, so the text stops after 13 steps at
// 0.95^13, about 0.513; a 14th would give 0.488.
constexpr float kSmallestShrink = 0.5f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.5f; // units by which a text may overflow and still count as fitting

struct Letter {
    StyledChar styled;
    Glyph glyph;
    float advance; // units at full size, tracking included
};

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0; // of its largest letter
};

/// Where the line that starts at `begin` ends, and where the one after it starts.
std::pair<size_t, size_t> FindBreak(std::span<const Letter> letters, size_t begin, float room) {
    float width = 0;
    size_t last_space = begin;
    for (size_t i = begin; i < letters.size(); ++i) {
        const char32_t code = letters[i].styled.code;
        if (code == U'\n') return {i, i + 1};
        if (code == U' ') last_space = i;
        width += letters[i].advance;
        // A line takes at least one letter however narrow the room is; otherwise BreakLines would
        // never advance.
        if (width > room && i > begin) {
            // With advances of 10 and a room of 35, "ab cd" overflows at "c" and yields {2, 3}:
            // the space belongs to neither line. A word with no space before it is cut in front of
            // the letter that overflows.
            return last_space > begin ? std::pair{last_space, last_space + 1} : std::pair{i, i};
        }
    }
    return {letters.size(), letters.size()};
}

// Gives at least one line, even for empty text, which lets BlockSize and LayOutText read
// lines.front(). An empty line takes the style's size and so keeps its height. A newline at the
// very end adds no further line.
std::vector<Line> BreakLines(std::span<const Letter> letters, const TextStyle& style, float room) {
    std::vector<Line> lines;
    size_t begin = 0;
    do {
        const auto [end, next] = FindBreak(letters, begin, style.wrap ? room : std::numeric_limits<float>::max());
        Line line{.begin = begin, .end = end, .size = end == begin ? style.size : 0};
        for (const Letter& letter : letters.subspan(begin, end - begin)) {
            line.width += letter.advance;
            line.size = std::max(line.size, letter.styled.size);
        }
        // Each advance includes tracking, but the gap after the last letter would push centred and
        // right-aligned lines off their place.
        if (end > begin) line.width -= style.tracking * letters[end - 1].styled.size;
        lines.push_back(line);
        begin = next;
    } while (begin < letters.size());
    return lines;
}

Vec2 BlockSize(std::span<const Line> lines, const TextStyle& style) {
    // The first line counts only the height of its capitals: its full line height is taken off
    // here and added back in the loop.
    Vec2 size{0, lines.front().size * (kCapHeight - style.line_height)};
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.size * style.line_height};
    return size;
}

/// 0, a half or 1 for the three values of either alignment.
template <class Alignment>
float Share(Alignment alignment) {
    // Relies on the order of the enumerators: left and top are 0, right and bottom are 2.
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const StyledChar base{.size = style.size, .color = {}, .italic = style.italic, .bold = style.bold};
    std::vector<Letter> letters;
    for (const StyledChar& c : ParseRichText(text, base, style.markup)) {
        const Glyph glyph = FindGlyph(c.code, c.bold);
        letters.push_back({c, glyph, (glyph.advance + style.tracking) * c.size});
    }

    float scale = 1;
    std::vector<Line> lines = BreakLines(letters, style, box.x + kSlack);
    while (style.shrink && scale * kShrinkStep >= kSmallestShrink) {
        const Vec2 size = BlockSize(lines, style) * scale;
        if (size.x <= box.x + kSlack && size.y <= box.y + kSlack) break;
        scale *= kShrinkStep;
        // Letters stay at full size, so the room grows instead: a box of 100 at scale 0.95 breaks
        // lines at about 105.
        if (style.wrap) lines = BreakLines(letters, style, box.x / scale);
    }

    TextLayout layout{.glyphs = {}, .size = BlockSize(lines, style) * scale};
    const float top = box.y - (box.y - layout.size.y) * Share(style.vertical);
    // Starts one line height too high, because the loop moves down before it sets a line. The
    // first baseline lands one capital height below `top`.
    Vec2 pen{0, top + lines.front().size * (style.line_height - kCapHeight) * scale};
    for (const Line& line : lines) {
        pen = {(box.x - line.width * scale) * Share(style.align), pen.y - line.size * style.line_height * scale};
        for (size_t i = line.begin; i < line.end; ++i) {
            const auto& [styled, glyph, advance] = letters[i];
            const float size = styled.size * scale;
            if (styled.code != U' ') {
                layout.glyphs.push_back({glyph, pen - Vec2{0, glyph.drop * size}, size, styled.italic, styled.color});
            }
            pen.x += advance * scale;
        }
    }
    layout.end = pen;
    return layout;
}

} // namespace sidestreet::ui
