/*
 * Finds a glyph for a character, measures it in ems and renders it with FreeType into an RGBA
 * picture. A lookup walks an order of typefaces and is remembered, and the Glyph it yields names
 * the face that rendering must use. Both steps go through one Typefaces object per thread, which
 * owns the library, the open faces and the lookup cache. Icons are characters too: their names are
 * mapped to private-use codes, which then take the same path as letters.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/utf8.h"

namespace sidestreet::ui {
namespace {

// The values index kFontFiles, faces_ and tried_, so the file list must keep this order and
// kFaceCount must stay last.
enum Face : std::uint8_t { kRegular, kBold, kIcons, kEmoji, kFallback, kEastAsian, kFaceCount };

constexpr std::array<const char*, kFaceCount> kFontFiles{
    "/usr/share/fonts/truetype/play/Play-Regular.ttf",
    "/usr/share/fonts/truetype/play/Play-Bold.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

// The icon font has no glyph names; its package lists them here.
constexpr const char* kIconNamesFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

constexpr FT_Fixed kItalicShear = 0x3400; // 0.2 in 16.16

bool IsPrivateUse(char32_t code) {
    return code >= 0xE000 && code <= 0xF8FF;
}

/// Joiners and variation selectors, which only a shaping engine could make use of.
bool IsInvisible(char32_t code) {
    return code < 0x20 || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
}

// Coverage goes into the alpha alone. Rows are stepped by the pitch, which may be wider than the
// picture. A top of 10 with 12 rows gives a bottom of -2, below the baseline.
GlyphBitmap FromCoverage(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    Bitmap out = ClearWhite(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.Pixel(x, y)[3] = source.buffer[y * source.pitch + x];
    }
    const int bottom = slot.bitmap_top - out.height;
    return {std::move(out), slot.bitmap_left, bottom};
}

/// Emojis come in one size only, as premultiplied BGRA; each pixel made here averages the ones that it covers.
GlyphBitmap FromColorStrike(const FT_GlyphSlotRec& slot, float scale) {
    const FT_Bitmap& source = slot.bitmap;
    const int columns = static_cast<int>(source.width);
    const int rows = static_cast<int>(source.rows);
    const auto scaled = [&](int pixels) { return static_cast<int>(std::lround(static_cast<float>(pixels) * scale)); };
    Bitmap out = Bitmap::Blank(std::max(1, scaled(columns)), std::max(1, scaled(rows)));
    for (int y = 0; y < out.height; ++y) {
        // With 136 rows made into 32, row 3 covers source rows 12 to 16. The max keeps at least
        // one source row when the picture is enlarged.
        const int y0 = y * rows / out.height;
        const int y1 = std::max(y0 + 1, (y + 1) * rows / out.height);
        for (int x = 0; x < out.width; ++x) {
            const int x0 = x * columns / out.width;
            const int x1 = std::max(x0 + 1, (x + 1) * columns / out.width);
            std::array<int, 4> bgra{};
            for (int row = y0; row < y1; ++row) {
                for (int i = 4 * x0; i < 4 * x1; ++i) bgra[i % 4] += source.buffer[row * source.pitch + i];
            }
            // Nothing visible is covered, and the division by alpha below would be by zero.
            if (bgra[3] == 0) continue;
            std::uint8_t* pixel = out.Pixel(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                // Dividing by the summed alpha undoes the premultiplication: a colour sum of 100
                // over an alpha sum of 200 gives 127. The index 2 - channel turns BGR into RGB.
                pixel[channel] = std::min(255, bgra[2 - channel] * 255 / bgra[3]);
            }
            pixel[3] = bgra[3] / ((x1 - x0) * (y1 - y0));
        }
    }
    return {std::move(out), scaled(slot.bitmap_left), scaled(slot.bitmap_top - rows)};
}

/// The open typefaces. Each is opened when a character first needs it.
class Typefaces {
public:
    Typefaces() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType could not be started");
    }
    ~Typefaces() { FT_Done_FreeType(library_); }
    // A copy would close the same library twice.
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    Glyph Find(char32_t code, bool bold) {
        // The lowest bit holds the weight, so 'A', code 65, is kept under 130 when regular and 131
        // when bold.
        const auto [entry, is_new] = glyphs_.try_emplace(code * 2 + bold);
        if (is_new) entry->second = Search(code, bold ? kBold : kRegular);
        return entry->second;
    }

    // Gives an empty picture when the face cannot be opened or FreeType fails. The slot in the
    // face is overwritten by the next load, so the pixels are copied out before returning.
    GlyphBitmap Rasterize(const Glyph& glyph, int pixels_per_em, bool italic, float shift) {
        FT_Face face = Open(static_cast<Face>(glyph.face));
        if (!face) return {};
        if (glyph.colored) {
            if (FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) != 0) return {};
            if (face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
            // The strike keeps its own size, so the scale makes up the difference: 25 pixels per
            // em from a strike of 100 is 0.25.
            return FromColorStrike(*face->glyph, static_cast<float>(pixels_per_em) / face->size->metrics.y_ppem);
        }
        // Light hinting sharpens the horizontal strokes of letters and leaves their widths alone.
        const FT_Int32 hinting = glyph.face == kIcons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
        FT_Set_Pixel_Sizes(face, 0, pixels_per_em);
        if (FT_Load_Glyph(face, glyph.index, hinting | FT_LOAD_NO_BITMAP) != 0) return {};
        if (italic && glyph.face != kIcons) {
            const FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
            FT_Outline_Transform(&face->glyph->outline, &shear);
        }
        // Outline coordinates are 64ths of a pixel, so a shift of 0.25 is 16. Like the shear, it
        // must come before rendering, while the glyph is still an outline.
        FT_Outline_Translate(&face->glyph->outline, std::lround(shift * 64), 0);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
        return FromCoverage(*face->glyph);
    }

private:
    /// Null when the file is not installed.
    FT_Face Open(Face id) {
        // A failure is remembered as well, so a file that is not installed is not tried again for
        // each character.
        if (!tried_[id]) {
            tried_[id] = true;
            if (FT_New_Face(library_, kFontFiles[id], 0, &faces_[id]) != 0) faces_[id] = nullptr;
            // A typeface of fixed-size bitmaps needs a strike selected before its glyphs load;
            // `y_ppem`, which Measure and Rasterize divide by, comes from it.
            if (faces_[id] && id == kEmoji) FT_Select_Size(faces_[id], 0);
        }
        return faces_[id];
    }

    Glyph Search(char32_t code, Face own) {
        // Borrows the space's index but leaves the advance at 0, so the character neither shows
        // nor takes room.
        if (IsInvisible(code)) return {.index = Search(U' ', own).index, .face = own};
        // The icon face replaces the own one here, so ordinary characters are not looked up among
        // the icons, nor private-use codes in the own face.
        const std::array order{IsPrivateUse(code) ? kIcons : own, kEmoji, kFallback, kEastAsian};
        for (const Face id : order) {
            FT_Face face = Open(id);
            // Index 0 means that the face has no such glyph, so a missing face and a missing glyph
            // both lead on to the next.
            if (const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0) return Measure(id, index);
        }
        if (!Open(own)) throw std::runtime_error(std::string("The typeface ") + kFontFiles[own] + " is not installed");
        return Measure(own, 0);
    }

    Glyph Measure(Face id, FT_UInt index) {
        FT_Face face = faces_[id];
        Glyph glyph{.index = index, .face = id, .colored = id == kEmoji};
        if (FT_Load_Glyph(face, index, glyph.colored ? FT_LOAD_COLOR : FT_LOAD_NO_SCALE) != 0) return glyph;
        // Unscaled advances are in font units, so 1024 of 2048 is 0.5 em. A strike's are in 64ths
        // of a pixel, hence the 64.
        const float em = glyph.colored ? 64.0f * face->size->metrics.y_ppem : face->units_per_EM;
        glyph.advance = static_cast<float>(face->glyph->advance.x) / em;
        // Taking an icon as one em tall, its centre at 0.5 drops by 0.175 to 0.325, half the
        // height of a capital.
        if (id == kIcons) glyph.drop = (1 - kCapHeight) / 2;
        return glyph;
    }

    FT_Library library_ = nullptr; // owns the faces
    std::array<FT_Face, kFaceCount> faces_{};
    std::array<bool, kFaceCount> tried_{};
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
};

// FreeType's objects may be used by one thread at a time only.
Typefaces& OpenTypefaces() {
    thread_local Typefaces typefaces;
    return typefaces;
}

std::map<std::string, char32_t, std::less<>> ReadIconNames() {
    std::map<std::string, char32_t, std::less<>> codes;
    std::ifstream file(kIconNamesFile);
    for (std::string line; std::getline(file, line);) {
        char name[64];
        unsigned code = 0;
        // The width of 63 leaves room for the terminator in `name`. A line counts only if both
        // parts match, and of repeated names the first is kept.
        if (std::sscanf(line.c_str(), " \"%63[^\"]\": %x", name, &code) == 2) codes.emplace(name, code);
    }
    return codes;
}

} // namespace

Glyph FindGlyph(char32_t code, bool bold) {
    return OpenTypefaces().Find(code, bold);
}

GlyphBitmap RasterizeGlyph(const Glyph& glyph, int pixels_per_em, bool italic, float shift) {
    return OpenTypefaces().Rasterize(glyph, pixels_per_em, italic, shift);
}

Bitmap ClearWhite(int width, int height) {
    Bitmap bitmap = Bitmap::Blank(width, height);
    for (size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = i % 4 == 3 ? 0 : 255;
    return bitmap;
}

std::string IconText(std::string_view name) {
    // Read once, at the first call. If the file cannot be read the map stays empty, and every name
    // throws.
    static const auto codes = ReadIconNames();
    const auto found = codes.find(name);
    if (found == codes.end()) throw std::invalid_argument("No icon is called " + std::string(name));
    return EncodeUtf8(found->second);
}

bool IsIconText(std::string_view text) {
    // True as well when there are no characters at all.
    return std::ranges::all_of(DecodeUtf8(text), IsPrivateUse);
}

} // namespace sidestreet::ui
