/*
 * Paints billboards, banners and badges into one glowing sheet and gives the texture coordinates
 * of each. The sheet is split into three shelves of equal cells, and both the painting and the
 * lookups go through the same Shelf, so an index means the same cell to both. Nothing is stored
 * between them: the order of the tables and enums is the only link.
 */
#include "content/city/textures/signs.h"

#include "content/city/textures/glow_painter.h"

namespace sidestreet::content::city {
namespace {

constexpr Vec2 kAtlas{2048, 1024};     // layout units
// Scales the sheet and the painting but not the lookups, which divide layout units by layout units
// and so hold at any density.
constexpr float kPixelsPerUnit = 1.0f; // a sheet whose sides are powers of two

struct Shelf {
    float top;
    Vec2 cell;

    // Columns follow from the cell's width. Banner 14 has four columns to a row, so it sits in
    // column 2 of row 3, at (1024, 704).
    Vec2 Corner(int index) const {
        const int columns = static_cast<int>(kAtlas.x / cell.x);
        return Vec2{0, top} + Vec2{index % columns, index / columns} * cell;
    }
    // Draws in 2 units on each side against bleeding from neighbours, and turns v over because
    // rows run down the sheet: banner 14 covers rows 706 to 766, which is v 0.252 to 0.311.
    Area Uv(int index) const {
        const Vec2 low = (Corner(index) + 2.0f) / kAtlas;
        const Vec2 high = (Corner(index) + cell - 2.0f) / kAtlas;
        return {{low.x, 1 - high.y}, {high.x, 1 - low.y}};
    }
};

// Each shelf must end where the next begins: two rows of four billboards reach 512, four rows of
// four banners reach 768, and a single row of eight badges fills the rest.
constexpr Shelf kBillboardShelf{0, {512, 256}};
constexpr Shelf kBannerShelf{512, {512, 64}};
constexpr Shelf kBadgeShelf{768, {256, 256}};

struct Advert {
    const char* brand;
    const char* slogan;
    const char* icon;
    std::uint32_t top, bottom, accent;
};

// Raising kBillboardCount without adding an entry would still compile and leave null strings at
// the end.
constexpr Advert kAdverts[kBillboardCount] = {
    {"FIZZWELL", "Pop the evening open", "\ue544", 0xF0364A, 0x9C1238, 0xFFE45C},
    {"GRIPLINE", "Tyres that hold on", "\ue531", 0x2A2F3D, 0x11131A, 0xFFC21F},
    {"WAVE 98.4", "Drive-time radio", "\ue310", 0x7A2BD9, 0xF0489C, 0x7DF9FF},
    {"SUNWARD", "Fly somewhere warm", "\ue539", 0x1FA8E0, 0x1656B8, 0xFFFFFF},
    {"BEAN THERE", "Coffee till late", "\ue541", 0x8A5632, 0x46271A, 0xFFDFA0},
    {"OCTAVOLT", "Fuel with a kick", "\ue3e7", 0x18B573, 0x0A5C54, 0xE6FF5C},
    {"CORAL COVE", "Your towel is waiting", "\ueb3e", 0xFFA63D, 0xF0506A, 0xFFFFFF},
    {"NIGHT SHIFT", "In cinemas Friday", "\ue02c", 0x1B2A66, 0x0B0F26, 0xFF7A3D},
};

struct Lettered {
    const char* text;
    std::uint32_t ground, ink;
};

constexpr std::uint32_t kRoadSignGreen = 0x14684A;
// In the order of `Banner`.
constexpr Lettered kBanners[] = {
    {"HOTEL CORALINE", 0x1D2B4A, 0xFF8FB8},
    {"THE SANDPIPER", 0xFFF6E6, 0x0E8C96},
    {"AZURE PALMS", 0x12496B, 0x8DF5FF},
    {"CASA MAREA", 0xF2705C, 0xFFF6E6},
    {"TERN FREIGHT", 0x1C3F6E, 0xFFFFFF},
    {"BRINE & SONS", 0xEFE6D2, 0xA3302A},
    {"SUNSET PIER", 0xB8284A, 0xFFE98A},
    {"SIDESTREET", 0x161A26, 0xFFFFFF},
    {">  >  >  >  >  >  >  >", 0xD8342C, 0xFFFFFF},
    {"DRIFT ZONE", 0xFFC21F, 0x161A26},
    {"Downtown", kRoadSignGreen, 0xFFFFFF},
    {"Old Quarter", kRoadSignGreen, 0xFFFFFF},
    {"Docks", kRoadSignGreen, 0xFFFFFF},
    {"Waterfront", kRoadSignGreen, 0xFFFFFF},
    {"HALYARD LINE", 0x1B2A44, 0xFFFFFF},
};

constexpr Lettered kEmblems[kEmblemCount] = {
    {"\ue541", 0x1F5A4C, 0xFFE9B8}, {"\ue540", 0x2B1446, 0xFF6FC0}, {"\ue56c", 0xB8322C, 0xFFFFFF},
    {"\ue53a", 0x17315F, 0x6FE8FF}, {"\ue405", 0x20222A, 0xFFC21F}, {"\ue87d", 0xFFF4DC, 0xF0364A},
};

void PaintAdvert(GlowPainter& p, const Advert& advert) {
    const Vec2 size = kBillboardShelf.cell;
    const Color accent = Color::Hex(advert.accent);
    p.Box({}, size, Fade(0, size.y, Color::Hex(advert.top), Color::Hex(advert.bottom)));
    // Discs of radius 90, 145, 200 and 255 are filled one by one, so the tint builds up towards
    // the icon: four layers of 0.07 cover about a quarter there.
    for (float radius = 90; radius < 300; radius += 55)
        p.paint.Circle({408, 128}, radius).Fill(kWhite.WithAlpha(0.07f));
    p.paint.Text(advert.icon, {408, 128}, {.size = 150, .face = Typeface::kIcons}, accent);
    // Starting at 28 and held to 290, the brand ends by 318, clear of the icon around 408.
    p.paint.Text(advert.brand, {28, 100}, {.size = 72, .anchor = {0, 0.5f}, .max_width = 290, .italic = true});
    p.Box({28, 144}, {120, 7}, accent);
    p.paint.Text(advert.slogan, {28, 184}, {.size = 30, .anchor = {0, 0.5f}, .max_width = 290}, accent);
    p.paint.Rect({}, size).Stroke(Color::Hex(0x1A1C22), 16);
    p.Shine({}, size, 0.85f);
}

void PaintBanner(GlowPainter& p, const Lettered& banner) {
    const Vec2 size = kBannerShelf.cell;
    p.Box({}, size, Color::Hex(banner.ground));
    p.Shine({}, size, 0.55f);
    p.paint.Rect({6, 6}, size - 12.0f, 5).Stroke(Color::Hex(banner.ink, 0.7f), 2);
    // Comes after the fainter Shine over the whole board, whereas adverts and emblems are shone
    // once, when finished.
    p.ShiningText(banner.text, size / 2.0f, {.size = 48, .max_width = 470}, Color::Hex(banner.ink));
}

void PaintClock(GlowPainter& p) {
    const Vec2 hub = kBadgeShelf.cell / 2.0f;
    const Color ink = Color::Hex(0x23252C);
    // Degrees run clockwise from twelve; the cosine is negated because y points down. At 90 the
    // point lies straight to the right of the hub.
    const auto toward = [&](float degrees, float length) {
        return hub + Vec2{std::sin(Radians(degrees)), -std::cos(Radians(degrees))} * length;
    };
    p.Box({}, kBadgeShelf.cell, Color::Hex(0xC9B48F));
    p.paint.Circle(hub, 118).Fill(ink).Circle(hub, 108).Fill(Color::Hex(0xFFF0C8));
    // Only the dial goes into the glow here, at 108, so the dark rim out to 118 is left out.
    p.glow.Circle(hub, 108).Fill(kWhite);
    for (float hour = 0; hour < 12; ++hour) p.paint.Line(toward(hour * 30, 82), toward(hour * 30, 98));
    // The hands show ten past seven: the short one stands at 7 * 30 + 10 * 0.5 = 215 degrees, the
    // long one at 60. The hour marks are still waiting in the path, and this Stroke draws them
    // too.
    p.paint.Line(hub, toward(215, 54)).Line(hub, toward(60, 80)).Stroke(ink, 9);
}

// The face has to suit the text: a plain letter for parking, icon code points for the emblems.
void PaintEmblem(GlowPainter& p, const Lettered& emblem, Typeface face) {
    const Vec2 size = kBadgeShelf.cell;
    p.Box({}, size, Color::Hex(emblem.ground));
    p.paint.Rect({16, 16}, size - 32.0f, 24).Stroke(Color::Hex(emblem.ink), 10);
    p.paint.Text(emblem.text, size / 2.0f, {.size = 180, .face = face}, Color::Hex(emblem.ink));
    p.Shine({}, size, 0.85f);
}

} // namespace

// The index is not checked. It must stay below kBillboardCount, as 8 would already land on the
// banners at y 512.
Area BillboardUv(int index) {
    return kBillboardShelf.Uv(index);
}
Area BannerUv(Banner banner) {
    return kBannerShelf.Uv(static_cast<int>(banner));
}
Area BadgeUv(Badge badge) {
    return kBadgeShelf.Uv(static_cast<int>(badge));
}

TextureRef PaintSigns() {
    // Tiled, though no cell reaches an edge, as the patterns are: a software rasteriser samples them all alike.
    return GlowingTexture(kAtlas.x * kPixelsPerUnit, kAtlas.y * kPixelsPerUnit, true, [](GlowPainter& p) {
        // The corner is passed in pixels but the cell in layout units along with the scale, so the
        // painters can keep to layout units.
        const auto on = [&](const Shelf& shelf, auto index, const std::function<void()>& draw) {
            p.Cell(shelf.Corner(static_cast<int>(index)) * kPixelsPerUnit, shelf.cell, kPixelsPerUnit, draw);
        };
        for (int i = 0; i < kBillboardCount; ++i) on(kBillboardShelf, i, [&] { PaintAdvert(p, kAdverts[i]); });
        // Goes by the table's own length, so a value of `Banner` with no entry here would point at
        // a cell that is not painted.
        for (int i = 0; i < std::ssize(kBanners); ++i) on(kBannerShelf, i, [&] { PaintBanner(p, kBanners[i]); });
        on(kBadgeShelf, Badge::Clock, [&] { PaintClock(p); });
        on(kBadgeShelf, Badge::Parking, [&] { PaintEmblem(p, {"P", 0x1F5FC0, 0xFFFFFF}, Typeface::kBold); });
        for (int i = 0; i < kEmblemCount; ++i) {
            on(kBadgeShelf, Nth(Badge::Emblem, i), [&] { PaintEmblem(p, kEmblems[i], Typeface::kIcons); });
        }
    });
}

} // namespace sidestreet::content::city
