/*
 * Builds what stands along one wall as a single mesh in that wall's space. Small functions shape
 * the pieces about their own origin, Place pushes a transform that carries a piece to the wall,
 * and one layout function per wall picks pieces and spots. Once they are in, Furniture runs over
 * the vertices and multiplies their colours by LightOn, so the baking must come last and needs
 * positions in wall space. A colour with alpha 0 marks a lamp and passes through unlit.
 */
#include "content/garage/workshop/room.h"
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

// Every piece is built round the middle of its foot, with its front toward -z.
namespace sidestreet::content::workshop {
namespace {

constexpr Color kRed = Color::Hex(0xe82c28);
constexpr Color kBlue = Color::Hex(0x2c74d8);
constexpr Color kYellow = Color::Hex(0xffc428);
constexpr Color kSteel = Color::Hex(0x565c6a);
constexpr Color kChrome = Color::Hex(0xe4e8f0);
constexpr Color kRubber = Color::Hex(0x34353a);
constexpr Color kWood = Color::Hex(0xd09c5c);
constexpr Color kCardboard = Color::Hex(0xc8a070);
// kFrontFace looks to +z, the wall's side, so it is the one left out. What a piece shows to the
// room is kBackFace.
constexpr unsigned kSeenFaces = kStandingFaces & ~kFrontFace; // one side is against the wall

/// Marks a colour as a lamp's, which the baking leaves alone.
constexpr Color Shining(Color color) {
    return color.WithAlpha(0);
}

// `foot` is the middle of the underside, so the centre is raised by half the height. Above 1 m the
// underside can come into view and is drawn too: a rack board with its foot at 1.08 gets one, a
// board at 0.78 does not.
void Block(MeshBuilder& mesh, Color color, Vec3 foot, Vec3 size) {
    mesh.SetColor(color).Box(foot + kUp * size.y * 0.5f, size, foot.y > 1 ? kSeenFaces | kBottomFace : kSeenFaces);
}

/// A flat rectangle that faces the room.
void Panel(MeshBuilder& mesh, Color color, Vec3 middle, Vec2 size) {
    // With no depth and one face there is nothing to see from the side or behind. Callers put a
    // panel about 1 cm before the surface it covers, since two faces in one plane would flicker.
    mesh.SetColor(color).Box(middle, {size, 0}, kBackFace);
}

// Five drawers make a body 0.91 high on the 0.12 plinth, with drawer fronts centred from 0.235 up
// to 0.915. kFront must stay at half the body's depth of 0.6, or the fronts sink in or float.
void ToolChest(MeshBuilder& mesh, Color color, float width, int drawers) {
    constexpr float kDrawer = 0.17f, kFront = -0.3f;
    const float height = drawers * kDrawer + 0.06f;
    Block(mesh, kRubber.Shaded(0.5f), {}, {width - 0.1f, 0.12f, 0.5f});
    Block(mesh, color.Shaded(0.7f), {0, 0.12f, 0}, {width, height, 0.6f});
    Block(mesh, kRubber, {0, 0.12f + height, 0}, {width + 0.04f, 0.04f, 0.64f});
    for (int i = 0; i < drawers; ++i) {
        const float y = 0.15f + (i + 0.5f) * kDrawer;
        Panel(mesh, color, {0, y, kFront - 0.01f}, {width - 0.08f, kDrawer - 0.03f});
        Panel(mesh, kChrome, {0, y + 0.04f, kFront - 0.02f}, {width - 0.2f, 0.03f});
    }
}

void Bench(MeshBuilder& mesh) {
    // The upper surface of this board is at 0.97 and that of the lower one at 0.29. The goods
    // further down use those heights as their feet, so they must move with the boards.
    Block(mesh, kWood, {0, 0.9f, 0}, {2.3f, 0.07f, 0.75f});
    Block(mesh, kSteel, {0, 0.25f, 0}, {2.2f, 0.04f, 0.65f});
    for (const float x : {-1.08f, 1.08f}) Block(mesh, kSteel, {x, 0, -0.3f}, {0.07f, 0.9f, 0.07f});
    Block(mesh, kBlue, {0.8f, 0.97f, -0.2f}, {0.3f, 0.17f, 0.14f});
    Block(mesh, kRed, {-0.6f, 0.97f, 0}, {0.55f, 0.22f, 0.26f});
    Block(mesh, kYellow, {-0.55f, 0.29f, -0.05f}, {0.55f, 0.34f, 0.4f});
    Block(mesh, kCardboard, {0.4f, 0.29f, -0.05f}, {0.7f, 0.42f, 0.45f});
}

void Locker(MeshBuilder& mesh, Color color) {
    Block(mesh, color.Shaded(0.6f), {}, {1.0f, 2.0f, 0.55f});
    for (const float side : {-1.0f, 1.0f}) {
        Panel(mesh, color, {side * 0.245f, 1.03f, -0.285f}, {0.45f, 1.84f});
        Panel(mesh, kChrome, {side * 0.07f, 1.05f, -0.295f}, {0.03f, 0.3f});
        for (const float y : {1.7f, 1.76f, 1.82f})
            Panel(mesh, color.Shaded(0.4f), {side * 0.245f, y, -0.295f}, {0.28f, 0.025f});
    }
}

/// Lying flat, from y = 0 up.
void Tyre(MeshBuilder& mesh) {
    // Lathe takes points of radius and height. The hole is not open: the second profile closes it
    // with a dark dish that sinks from 0.22 to 0.12 at the axis.
    mesh.SetColor(kRubber).Lathe({{0.3f, 0}, {0.35f, 0.05f}, {0.35f, 0.19f}, {0.3f, 0.24f}, {0.2f, 0.22f}}, 10);
    mesh.SetColor(kRubber.Shaded(0.2f)).Lathe({{0.2f, 0.22f}, {0, 0.12f}}, 10);
}

void TyreStack(MeshBuilder& mesh, int count) {
    for (int i = 0; i < count; ++i) {
        mesh.Push({i % 2 * 0.04f, i * 0.24f, 0});
        mesh.SetColor(i == 1 ? Color::Grey(0.9f) : kRubber).Lathe({{0.29f, 0}, {0.36f, 0.12f}, {0.29f, 0.24f}}, 10, 90);
        // Only the top tyre needs the dark dish, as the others are covered by the tyre above.
        if (i == count - 1) mesh.SetColor(kRubber.Shaded(0.5f)).Lathe({{0.29f, 0.24f}, {0, 0.2f}}, 10);
        mesh.Pop();
    }
}

/// A wheel hung on the wall to be admired.
void ShowWheel(MeshBuilder& mesh, Vec3 middle, Color color, int spokes) {
    // The turn points the lathe's upward axis at -z, so heights in these profiles are distances
    // out from the wall, 0.2 m at most.
    mesh.Push(middle, Euler(-90, 0, 0));
    mesh.SetColor(kRubber).Lathe({{0.36f, 0}, {0.36f, 0.17f}, {0.28f, 0.2f}}, 14);
    mesh.SetColor(color).Lathe({{0.28f, 0.2f}, {0.245f, 0.18f}}, 14);
    mesh.SetColor(kRubber.Shaded(0.3f)).Lathe({{0.245f, 0.18f}, {0, 0.12f}}, 14);
    // The spokes share 0.3 m of width, so five are 0.06 wide and eight 0.0375. They lie at 0.19,
    // just clear of the dark dish behind them.
    for (int i = 0; i < spokes; ++i) {
        mesh.Push({}, Euler(0, 360.0f * i / spokes, 0));
        mesh.SetColor(color).Floor({0, 0.19f, 0.125f}, {0.3f / spokes, 0.25f});
        mesh.Pop();
    }
    mesh.Pop();
}

void RackFrame(MeshBuilder& mesh, Color color, std::initializer_list<float> shelves) {
    for (const float x : {-1.2f, 1.2f}) Block(mesh, color, {x, 0, -0.3f}, {0.07f, 2.1f, 0.07f});
    // `shelves` gives the heights that goods stand at, so the board hangs below them.
    for (const float y : shelves) Block(mesh, kHotNeon, {0, y - 0.07f, 0}, {2.4f, 0.07f, 0.62f});
}

void TyreRack(MeshBuilder& mesh) {
    RackFrame(mesh, kBlue, {0.2f, 1.15f, 2.1f});
    // Two rows of seven, with two places left empty. The height 0.55 is the shelf at 0.2 plus the
    // tyre's radius of 0.35, and 0.95 is the step to the next shelf. On its side a tyre reaches
    // 0.24 toward -x from its place, so a row runs from -1.07 to 1.03, between the posts.
    for (int i = 0; i < 14; ++i) {
        if (i == 4 || i == 12) continue;
        mesh.Push({-0.83f + i % 7 * 0.31f, 0.55f + i / 7 * 0.95f, -0.05f}, Euler(0, 0, 90));
        mesh.SetColor(kRubber.Shaded(1 + i % 3 * 0.2f))
            .Lathe({{0.2f, 0}, {0.35f, 0.03f}, {0.35f, 0.21f}, {0.2f, 0.24f}}, 12);
        mesh.Pop();
    }
}

void Shelves(MeshBuilder& mesh) {
    static constexpr Color kGoods[] = {kCardboard, kCardboard, kRed, kBlue, kYellow, Color::Grey(0.9f)};
    RackFrame(mesh, kSteel, {0.2f, 0.85f, 1.5f, 2.1f});
    // The fixed seed gives the same goods at each build.
    Rng rng{3};
    for (const float y : {0.2f, 0.85f, 1.5f}) {
        // A box starts before 0.65 and is at most 0.5 wide, so it ends short of 1.15 and clears
        // the post at 1.2. Its height of up to 0.46 fits the tightest shelf, which leaves 0.53.
        for (float x = -1.1f; x < 0.65f;) {
            const Vec3 size{rng.Range(0.22f, 0.5f), rng.Range(0.22f, 0.46f), 0.4f};
            Block(mesh, rng.Pick(kGoods), {x + size.x / 2, y, -0.05f}, size);
            x += size.x + rng.Range(0.04f, 0.2f);
        }
    }
}

void Drum(MeshBuilder& mesh, Color color) {
    mesh.SetColor(color).Lathe({{0.29f, 0}, {0.29f, 0.3f}}, 10);
    mesh.SetColor(Color::Grey(0.92f)).Lathe({{0.29f, 0.3f}, {0.29f, 0.58f}}, 10);
    mesh.SetColor(color).Lathe({{0.29f, 0.58f}, {0.29f, 0.88f}, {0, 0.87f}}, 10);
}

void Cone(MeshBuilder& mesh) {
    Block(mesh, kRubber, {}, {0.38f, 0.04f, 0.38f});
    mesh.SetColor(kHotNeon).Lathe({{0.15f, 0.04f}, {0.1f, 0.3f}}, 8, 60);
    mesh.SetColor(kWhite).Lathe({{0.1f, 0.3f}, {0.07f, 0.45f}}, 8, 60);
    mesh.SetColor(kHotNeon).Lathe({{0.07f, 0.45f}, {0.025f, 0.68f}}, 8, 60);
}

void Sofa(MeshBuilder& mesh) {
    const Color leather = Color::Hex(0x9c5434);
    mesh.SetColor(leather.Shaded(0.7f)).BevelledBox({0, 0.2f, 0}, {2.5f, 0.3f, 0.85f}, 0.04f);
    for (const float x : {-1.25f, 1.25f})
        mesh.SetColor(leather).BevelledBox({x, 0.36f, 0}, {0.26f, 0.62f, 0.9f}, 0.07f);
    // The cushions set no colour of their own and keep the leather last set for the arms.
    for (const float x : {-0.56f, 0.56f}) {
        mesh.BevelledBox({x, 0.42f, -0.08f}, {1.1f, 0.18f, 0.75f}, 0.06f);
        mesh.BevelledBox({x, 0.72f, 0.3f}, {1.1f, 0.52f, 0.24f}, 0.08f);
    }
}

void DrinksMachine(MeshBuilder& mesh) {
    static constexpr Color kCans[] = {kRed, kYellow, kBlue, Color::Hex(0x30b060)};
    Block(mesh, kRed, {}, {1.0f, 1.9f, 0.7f});
    Panel(mesh, Shining(Color::Hex(0xd0f0ff)), {-0.12f, 1.15f, -0.36f}, {0.62f, 1.25f});
    // Four rows of four. Adding i / 4 shifts the colours by one in each row, so the lowest starts
    // with red and the next with yellow.
    for (int i = 0; i < 16; ++i)
        Panel(mesh, Shining(kCans[(i + i / 4) % 4]), {-0.345f + i % 4 * 0.15f, 0.7f + i / 4 * 0.3f, -0.37f},
              {0.09f, 0.18f});
    Panel(mesh, kRubber, {0.34f, 1.25f, -0.36f}, {0.17f, 0.55f});
    Panel(mesh, kRubber, {-0.12f, 0.28f, -0.36f}, {0.62f, 0.2f});
}

void ArcadeCabinet(MeshBuilder& mesh) {
    Block(mesh, Color::Hex(0x4c34a8), {0, 0, 0.1f}, {0.75f, 1.8f, 0.5f});
    Block(mesh, Color::Hex(0x34247c), {0, 0, -0.25f}, {0.75f, 0.95f, 0.25f});
    Panel(mesh, Shining(Color::Hex(0xffcc38)), {0, 1.68f, -0.16f}, {0.65f, 0.16f});
    Panel(mesh, Shining(Color::Hex(0x2090d8)), {0, 1.28f, -0.16f}, {0.6f, 0.48f});
    mesh.SetColor(Shining(Color::Hex(0x1c2030)))
        .Triangle({-0.28f, 1.04f, -0.17f}, {0.05f, 1.32f, -0.17f}, {0.28f, 1.04f, -0.17f});
}

/// A steel post with a light tube up its face.
void Column(MeshBuilder& mesh, Color tube) {
    // In storeys, since light is baked at the corners only.
    for (float y = 0; y < kHeight - 0.1f; y += kHeight / 4)
        mesh.SetColor(kSteel).Box({0, y + kHeight / 8, 0}, {0.34f, kHeight / 4, 0.34f}, kSideFaces & ~kFrontFace);
    Panel(mesh, Shining(tube.Shaded(0.6f)), {0, 2.1f, -0.18f}, {0.11f, 3.06f});
    Panel(mesh, Shining(Lerp(tube, kWhite, 0.8f)), {0, 2.1f, -0.19f}, {0.055f, 3.0f});
}

void DownLight(MeshBuilder& mesh) {
    mesh.SetColor(kSteel).Lathe({{0.24f, kDownLightHeight}, {0.05f, kDownLightHeight + 0.2f}}, 8, 60);
    mesh.SetColor(Shining(Color::Hex(0xfff0d0))).Lathe({{0, kDownLightHeight - 0.08f}, {0.18f, kDownLightHeight}}, 8);
}

/// Stands a piece at `x` along the wall, with its middle `out` metres from it.
template <class... Details>
void Place(MeshBuilder& mesh, float x, float out, void (*piece)(MeshBuilder&, Details...),
           std::type_identity_t<Details>... details) {
    // Details comes from the piece's signature alone, because type_identity_t keeps the trailing
    // arguments out of deduction; they just convert to the piece's parameters. `out` must be at
    // least half the piece's depth, or its back goes into the wall.
    mesh.Push({x, 0, kHalfWidth - out});
    piece(mesh, details...);
    mesh.Pop();
}

void FurnishSignWall(MeshBuilder& mesh) {
    for (const float side : {-1.0f, 1.0f}) {
        // Lids are 0.04 wider than the width given, so these end at 1.55 and the next chests begin
        // at 1.58. Equal drawer counts keep the row level.
        Place(mesh, side * 0.78f, 0.35f, ToolChest, kRed, 1.5f, 5);
        Place(mesh, side * 2.1f, 0.35f, ToolChest, kSteel, 1.0f, 5);
        Place(mesh, side * 4.9f, 0.4f, Bench);
    }
    Place(mesh, -6.8f, 0.4f, ToolChest, kBlue, 0.9f, 6);
    Place(mesh, -7.9f, 0.9f, TyreStack, 4);
    Place(mesh, 6.7f, 0.45f, Drum, kBlue);
    Place(mesh, 7.35f, 0.5f, Drum, kRed);
    Place(mesh, 7.1f, 1.05f, Drum, kYellow);
}

void FurnishTyreWall(MeshBuilder& mesh) {
    static constexpr Color kFinishes[] = {kChrome, kYellow, kRed, kChrome, Color::Hex(0xc88c48)};
    // The spoke counts come out as 5, 8, 6, 9 and 7. ShowWheel takes a point in wall space, so it
    // does without Place.
    for (int i = 0; i < 5; ++i) ShowWheel(mesh, {(i - 2) * 1.05f, 1.85f, kHalfWidth}, kFinishes[i], 5 + i * 3 % 5);
    for (const float x : {-1.55f, 0.0f, 1.55f}) Place(mesh, x, 0.35f, ToolChest, kBlue, 1.5f, 4);
    Place(mesh, -5.1f, 0.4f, TyreRack);
    Place(mesh, 5.1f, 0.4f, Shelves);
    Place(mesh, -7.1f, 0.3f, Locker, kRed);
    Place(mesh, 7.0f, 0.5f, TyreStack, 5);
    Place(mesh, 7.6f, 1.0f, TyreStack, 3);
    Place(mesh, 2.75f, 0.9f, Tyre);
}

void FurnishLounge(MeshBuilder& mesh) {
    Place(mesh, 0, 0.5f, Sofa);
    Place(mesh, -2.45f, 0.4f, DrinksMachine);
    Place(mesh, 2.35f, 0.4f, ArcadeCabinet);
    Place(mesh, -4.6f, 0.35f, ToolChest, kYellow, 1.3f, 5);
    Place(mesh, -6.6f, 0.4f, Bench);
    Place(mesh, 4.3f, 0.5f, TyreStack, 3);
    Place(mesh, 5.1f, 0.45f, Drum, kRed);
    Place(mesh, 6.6f, 0.35f, ToolChest, kRed, 1.6f, 5);
}

void FurnishDoorWall(MeshBuilder& mesh) {
    for (const float x : {-7.1f, -6.4f, 4.4f}) Place(mesh, x, 0.7f, Cone);
    Place(mesh, -3.9f, 0.6f, TyreStack, 4);
    Place(mesh, 7.8f, 0.8f, Drum, kBlue);
}

} // namespace

MeshRef Furniture(Wall wall) {
    MeshBuilder mesh;
    for (const float x : {-3.3f, 3.3f}) Place(mesh, x, 0.17f, Column, wall == Wall::kTyres ? kHotNeon : kCoolNeon);
    // Each wall fills just the corner at its right end; the left corner is the right end of its
    // neighbour.
    Place(mesh, kHalfWidth - 0.3f, 0.17f, Column, kSunset);
    // LightOn puts its lamps at the same kDownLightXs and also 0.3 m from the wall, so fitting and
    // light have to be moved together.
    for (const float x : kDownLightXs) Place(mesh, x, 0.3f, DownLight);
    switch (wall) {
        case Wall::kSign:
            FurnishSignWall(mesh);
            break;
        case Wall::kTyres:
            FurnishTyreWall(mesh);
            break;
        case Wall::kLounge:
            FurnishLounge(mesh);
            break;
        case Wall::kDoors:
            FurnishDoorWall(mesh);
            break;
    }
    mesh.Edit(0, [wall](Vertex& vertex) {
        const Color own = vertex.color.ToColor();
        // Furniture gets a quarter more light than the wall paint, which uses LightOn as it is.
        // Only rgb is passed on, so the lamp mark has done its work here.
        vertex.color =
            Color::FromRgb(own.rgb() * (own.a > 0 ? LightOn(wall, vertex.position, vertex.normal) * 1.25f : Vec3{1}));
    });
    return mesh.Build();
}

} // namespace sidestreet::content::workshop
