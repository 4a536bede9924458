/*
 * Paints the ground floors of buildings into one glowing atlas and gives out texture coordinates
 * for single fronts. One table drives both halves: a tenant's place in it fixes its cell, so
 * PaintShopFronts and PickShopFront agree without either calling the other. The painters work in
 * pixels from the corner of a cell, and the picker repeats a few of their positions to place the
 * opening under a sign. If a painter's layout moves, those numbers in the picker must move with
 * it.
 */
#include "content/city/textures/shop_fronts.h"

#include "content/city/textures/glow_painter.h"

namespace sidestreet::content::city {
namespace {

constexpr Vec2 kAtlas{2048, 1024};
// Five columns take 2040 of the 2048 pixels across and seven rows 1022 of the 1024 down, so the
// sheet has room for 35 tenants and no more.
constexpr Vec2 kCell{408, 146};
constexpr int kColumns = 5;
constexpr Color kDarkFrame = Color::Hex(0x23252C);

// The colours change their part with the premises: a house wears `lettering` on its wall and
// `paintwork` on its door, a lobby takes `paintwork` for its stone, and a loading bay for its
// shutter.
struct Tenant {
    Premises premises;
    const char* name;
    const char* icon;
    std::uint32_t paintwork;
    std::uint32_t lettering;
};

using enum Premises;
// Tenants of one kind must stand together, and every kind needs at least one, because
// PickShopFront finds the first and counts on from there. The order also settles the cells.
constexpr Tenant kTenants[] = {
    {Shop, "CAFÉ LUMO", "\ue541", 0x1F5A4C, 0xFFE9B8},
    {Shop, "PIZZA BRAVA", "\ue552", 0xB8322C, 0xFFF4DC},
    {Shop, "B-SIDE RECORDS", "\ue405", 0x2B2350, 0xFF6FC0},
    {Shop, "PETAL & STEM", "\ue545", 0x5E8F5A, 0xFFFFFF},
    {Shop, "SHARP CUTS", "\ue14e", 0x1E3F73, 0xFFFFFF},
    {Shop, "SPOKES", "\ue52f", 0xE0A22B, 0x20222A},
    {Shop, "NOODLE MOON", "\ue56c", 0x7A1F2B, 0xFFD24A},
    {Shop, "THE TIPSY GULL", "\ue540", 0x17313F, 0x6FE8FF},
    {Shop, "DOG-EAR BOOKS", "\ue865", 0x5B3A29, 0xF6DFA8},
    {Shop, "SNAPSHOT", "\ue3af", 0x30343C, 0xFFB347},
    {Shop, "IRON HOUR GYM", "\ueb43", 0x20222A, 0xB6FF4A},
    {Shop, "NUTS & BOLTS", "\ue869", 0xD1622A, 0xFFFFFF},
    {Shop, "SUGAR LOAF", "\ue7e9", 0xE58FA5, 0xFFFFFF},
    {Shop, "PHARMACY", "\ue550", 0x1E8A6A, 0xFFFFFF},
    {Shop, "WAGS", "\ue91d", 0x2F86B5, 0xFFF4DC},
    {Shop, "CORNER MART", "\ue8cc", 0xC9402F, 0xFFE45C},
    {Shop, "PIXEL ARCADE", "\ue338", 0x3A1E66, 0x5CFFE1},
    {Shop, "SALT SURF CO.", "\ueb3e", 0x1FA3A8, 0xFFFFFF},
    {Shop, "WANDER TRAVEL", "\ue539", 0x275FA8, 0xFFE9B8},
    {Shop, "TICK TOCK", "\ue8b5", 0x4A2545, 0xF3CF7A},
    {House, "12", "", 0x9E2B2B, 0xE3D6BF},
    {House, "27", "", 0x22467A, 0xCDBFA9},
    {House, "8", "", 0x235C45, 0xD9C6B4},
    {Lobby, "MERIVALE TRUST", "", 0x8E8A84, 0xFFFFFF},
    {Lobby, "ONE ORRERY PLACE", "", 0x3A3E48, 0xFFDF9E},
    {Lobby, "QUILL & VANE", "", 0xB9AD99, 0xFFFFFF},
    {Lobby, "", "", 0x565E6B, 0xFFFFFF},
    {Lobby, "", "", 0xC9C2B6, 0xFFFFFF},
    {LoadingBay, "04", "", 0x2F6FA8, 0xFFFFFF},
    {LoadingBay, "17", "", 0xC9552B, 0xFFFFFF},
    {LoadingBay, "B2", "", 0x7D8791, 0xFFD23F},
};
constexpr int kTenantCount = std::size(kTenants);

// Fills the sheet row by row: tenant 7 gets column 7 % 5 = 2 and row 7 / 5 = 1, so its corner is
// (816, 146).
Vec2 CornerOf(int tenant) {
    return Vec2{tenant % kColumns, tenant / kColumns} * kCell;
}

// The frame is a larger box under the pane and sticks out 2 px on every side, which callers must
// leave free. Towards the foot the light dims and warms, as red keeps 0.72 of itself and blue only
// 0.4.
void LitWindow(GlowPainter& p, Vec2 corner, Vec2 size, Color light) {
    p.Box(corner - 2.0f, size + 4.0f, kDarkFrame);
    p.Box(corner, size, Fade(corner.y, corner.y + size.y, light, light * Color{0.72f, 0.52f, 0.4f}));
    p.Shine(corner, size, 0.9f);
}

void ShopWindow(GlowPainter& p, Rng& rng, Vec2 corner, Vec2 size, Color light) {
    LitWindow(p, corner, size, light);
    const float hue = rng.Range(0.0f, 1.0f);
    // Works up from the sill and stops short of the lamps: in a window 72 high at y 56, shelves
    // come at 128 and 106, while 84 is already above the limit of 92.
    for (float shelf = corner.y + size.y; shelf > corner.y + 36; shelf -= 22) {
        // Goods are at most 11 wide and start over 14 short of the right edge, so none juts out of
        // the window.
        for (float x = corner.x + 5; x < corner.x + size.x - 14; x += rng.Range(10.0f, 19.0f)) {
            const Vec2 goods{rng.Range(6.0f, 11.0f), rng.Range(7.0f, 16.0f)};
            p.paint.Rect({x, shelf - 3 - goods.y}, goods, 2);
            p.paint.Fill(Color::FromHsv(hue + rng.Range(0.0f, 0.3f), 0.55f, rng.Range(0.35f, 0.85f)));
        }
        p.Box({corner.x, shelf - 3}, {size.x, 3}, Color::Hex(0x6B4226));
    }
    for (float x = 22; x < size.x; x += 45) p.paint.Circle(corner + Vec2{x, 9}, 4).Fill(kWhite);
    p.Box({corner.x + size.x / 2 - 1, corner.y}, {3, size.y}, kDarkFrame);
}

void PaintShop(GlowPainter& p, Rng& rng, const Tenant& tenant) {
    const Color paintwork = Color::Hex(tenant.paintwork);
    // Drawn once for each shop, so that both windows and the door are lit alike.
    const Color light = Color::Hex(rng.Chance(0.75f) ? 0xFFDFA0 : 0xE2F2F0);
    p.Box({}, kCell, Color::Hex(0xCFC4B2));
    p.Box({12, 6}, {384, 140}, paintwork.Shaded(0.8f));
    p.Box({12, 6}, {384, 40}, paintwork);
    p.Shine({12, 6}, {384, 40}, 0.45f);
    p.Box({12, 46}, {384, 4}, Shadow(0.5f));
    p.ShiningText(tenant.name, {222, 26}, {.size = 31, .max_width = 290}, Color::Hex(tenant.lettering));
    p.ShiningText(tenant.icon, {46, 26}, {.size = 32, .face = Typeface::kIcons}, Color::Hex(tenant.lettering));
    // Both windows are measured from the door: at 180 the left one spans 24 to 168, the door 180
    // to 224 and the right one 236 to 384. Wherever it falls, 12 px of paintwork stay on either
    // side of it.
    const float door = rng.Range(130.0f, 230.0f);
    ShopWindow(p, rng, {24, 56}, {door - 36, 72}, light);
    ShopWindow(p, rng, {door + 56, 56}, {328 - door, 72}, light);
    LitWindow(p, {door, 56}, {44, 86}, light.Shaded(0.8f));
    p.paint.Rect({door, 70}, {44, 3}).Rect({door, 124}, {44, 22}).Rect({door + 35, 98}, {3, 14}).Fill(kDarkFrame);
}

void PaintHouse(GlowPainter& p, Rng& rng, const Tenant& tenant) {
    p.Box({}, kCell, Color::Hex(tenant.lettering));
    for (float y = 18; y < kCell.y; y += 18) p.paint.Rect({0, y}, {kCell.x, 2});
    p.paint.Rect({0, 128}, {kCell.x, 18}).Fill(Shadow(0.2f));
    // Reaches down to y 180, past the cell's foot at 146, so that only the upper corners show
    // their rounding and the sides meet the pavement straight. The door inside does the same.
    p.paint.Rect({174, 30}, {60, 150}, 28).Fill(kWhite);
    p.paint.Rect({181, 37}, {46, 150}, 22).Fill(Color::Hex(tenant.paintwork));
    LitWindow(p, {190, 48}, {28, 14}, Color::Hex(0xFFDFA0));
    p.paint.Text(tenant.name, {204, 84}, {.size = 15}, Color::Hex(0xF3CF7A));
    for (const float x : {26.0f, 102.0f, 262.0f, 338.0f}) {
        p.Box({x - 5, 35}, {54, 80}, kWhite);
        p.Box({x, 40}, {44, 68}, Fade(40, 108, Color::Hex(0x55708F), Color::Hex(0x27344A)));
        // A lit pane goes over the dark one, and the glazing bars come after both, so they cross
        // the window either way.
        if (rng.Chance(0.4f)) LitWindow(p, {x, 40}, {44, 68}, Color::Hex(0xFFD98A));
        p.paint.Rect({x + 20, 40}, {3, 68}).Rect({x, 66}, {44, 3}).Fill(kWhite);
    }
}

void PaintLobby(GlowPainter& p, Rng& rng, const Tenant& tenant) {
    const Color stone = Color::Hex(tenant.paintwork);
    p.Box({}, kCell, stone);
    // Three windows fit, at 14, 150 and 286; the last ends at 394, leaving the same 14 px of stone
    // as on the left.
    for (float x = 14; x < kCell.x; x += 136) {
        LitWindow(p, {x, 38}, {108, 102}, Color::Hex(0xF2D9A8).Shaded(rng.Range(0.75f, 1.0f)));
        const Vec2 plant{x + rng.Range(16.0f, 92.0f), 108};
        p.paint.Ellipse(plant, {9, 17}).Fill(Color::Hex(0x3F6238));
        p.Box(plant + Vec2{-6, 16}, {12, 16}, Color::Hex(0x4A3528));
        // Bars come after the plant, which puts it behind the glass.
        p.paint.Rect({x + 35, 38}, {3, 102}).Rect({x + 71, 38}, {3, 102}).Rect({x, 64}, {108, 3}).Fill(kDarkFrame);
    }
    p.Box({0, 4}, {kCell.x, 27}, stone.Shaded(0.5f));
    // Looks at the first character, so a name may be empty but never null.
    if (*tenant.name) p.ShiningText(tenant.name, {204, 18}, {.size = 21}, Color::Hex(tenant.lettering));
}

void PaintLoadingBay(GlowPainter& p, const Tenant& tenant) {
    p.Box({}, kCell, Fade(0, kCell.y, Color::Hex(0xB5B0A6), Color::Hex(0x8F8A82)));
    p.Box({112, 14}, {184, 132}, kDarkFrame);
    p.Box({118, 20}, {172, 126}, Color::Hex(tenant.paintwork));
    for (float y = 26; y < kCell.y; y += 9) p.paint.Rect({118, y}, {172, 2});
    p.paint.Fill(Shadow(0.28f));
    // Lettered after the slats are shaded, or their shadows would run across the number.
    p.paint.Text(tenant.name, {204, 72}, {.size = 58}, Color::Hex(tenant.lettering, 0.85f));
    for (const float x : {98.0f, 298.0f}) {
        p.Box({x, 86}, {12, 60}, Color::Hex(0xF2C230));
        for (float y = 94; y < kCell.y; y += 18) p.Box({x, y}, {12, 9}, kDarkFrame);
    }
    p.Box({336, 76}, {36, 70}, Color::Hex(0x4A525C));
    LitWindow(p, {346, 60}, {16, 6}, Color::Hex(0xFFF2C8));
    LitWindow(p, {24, 62}, {52, 30}, Color::Hex(0xDCEBDD));
}

} // namespace

// Draws one tenant of the given kind from the caller's generator. For a lobby the first is 23 and
// the count 5, so the pick lies between 23 and 27.
ShopFront PickShopFront(Premises premises, Rng& rng) {
    const auto first = static_cast<int>(std::ranges::find(kTenants, premises, &Tenant::premises) - kTenants);
    const int tenant =
        first + rng.Range(0, static_cast<int>(std::ranges::count(kTenants, premises, &Tenant::premises)));
    // The texture's rows run down from the top of a cell.
    const auto uv = [&](Vec2 from, Vec2 to) {
        // Rows count down and v counts up, so the lower edge of the area gives the smaller v:
        // pixel rows 2 to 144 become v 0.998 down to 0.859.
        const Vec2 low = (CornerOf(tenant) + from) / kAtlas, high = (CornerOf(tenant) + to) / kAtlas;
        return Area{{low.x, 1 - high.y}, {high.x, 1 - low.y}};
    };
    constexpr float kInset = 2; // pixels, against bleeding from the next cell
    ShopFront front{uv(Vec2{kInset}, kCell - kInset), Color::Hex(kTenants[tenant].paintwork)};
    // Where the sign board ends, the opening below it begins; its sides take the paint beside the windows.
    const auto opening = [&](float sign_foot, float reveal_from, float reveal_to) {
        // The sign's foot in pixels becomes a height above the pavement: 50 of 146 gives 4.6 * (1
        // - 50 / 146), about 3.02 m.
        front.head = kShopFrontHeight * (1 - sign_foot / kCell.y);
        front.reveal = uv({reveal_from, sign_foot + 8}, {reveal_to, kCell.y - 8});
    };
    // For a shop, 50 is the foot of the shadow under the board, and 14 to 21 is bare paintwork
    // between the panel's edge at 12 and the window frame at 22. Houses and loading bays keep a
    // head of 0 and stay flat.
    if (premises == Shop) opening(50, 14, 21);
    if (premises == Lobby) opening(34, 3, 10);
    return front;
}

TextureRef PaintShopFronts() {
    // Tiled, though no cell reaches an edge, as the patterns are: a software rasteriser samples them all alike.
    return GlowingTexture(kAtlas.x, kAtlas.y, true, [](GlowPainter& p) {
        // One generator with a fixed seed runs through all the cells in order, so an extra draw in
        // one front alters the look of those after it.
        Rng rng(7);
        for (int i = 0; i < kTenantCount; ++i) {
            p.Cell(CornerOf(i), kCell, 1, [&] {
                // There is no default: a new kind of premises needs its own case, or its cells get
                // no painting here.
                switch (kTenants[i].premises) {
                    case Shop:
                        return PaintShop(p, rng, kTenants[i]);
                    case House:
                        return PaintHouse(p, rng, kTenants[i]);
                    case Lobby:
                        return PaintLobby(p, rng, kTenants[i]);
                    case LoadingBay:
                        return PaintLoadingBay(p, kTenants[i]);
                }
            });
        }
    });
}

} // namespace sidestreet::content::city
