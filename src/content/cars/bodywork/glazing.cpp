/*
 * Makes the glass of a cabin and the dark trim round it. The shape of a side window is found by
 * clipping a large rectangle with directed lines along the rail, waist and rear edge; it is then
 * cut from the flank at full detail, or laid over it as a decal otherwise. The border, the brake
 * lamp and the open car's windscreen are built from rows of the cabin's own grid, so they follow
 * its curves. Rows run from the centre line outward, so these shapes cover one half of the car.
 */
#include "content/cars/bodywork/glazing.h"

#include <algorithm>

#include "content/cars/bodywork/cabin.h"
#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {
namespace {

constexpr float kPillarDepth = 0.04f; // m between the rail and the side glass

// Points are (z, y), and each clip keeps what lies left of a line. The rail is followed rearward,
// so left is below it; the waist is followed forward, so left is above it. Turning a line round
// would keep the wrong side. Clipping by straight lines also means the window is always convex.
Outline SideGlass(const Design& design, const Grid& side) {
    const CabinDesign& cabin = design.cabin;
    const auto waist = [&](float z) { return Vec2{z, WaistAt(design, z).y + 0.028f}; };
    const Vec2 rear_foot = waist(cabin.glass_end.x);
    Outline glass = Rectangle(cabin.foot, 0.0f, cabin.cowl, 3.0f);
    for (std::size_t i = 0; i + 1 < side.size(); ++i) {
        const Vec2 a = Flatten(View::Side, side[i][0].position), b = Flatten(View::Side, side[i + 1][0].position);
        // Rail more than 0.1 m behind the glass has no say in its shape, and its slope there could
        // cut good glass away.
        if (a.x < std::min(cabin.glass_end.x, cabin.glass_end.y) - 0.1f) break;
        // Where the rail still runs along a swelling wing it bounds nothing.
        const auto above = [&](const Row& row) { return LeftOf(a, b, Flatten(View::Side, row[0].position)) < -0.02f; };
        if (a.x > cabin.header.x && std::any_of(side.begin() + i, side.end(), above)) continue;
        const Vec2 along = glm::normalize(b - a);
        const Vec2 inward = Vec2{-along.y, along.x} * kPillarDepth;
        glass = KeepLeftOf(glass, a + inward, b + inward);
    }
    // The lower edge is two lines that meet 0.2 m ahead of the header, so it can bend with the
    // waist.
    glass = KeepLeftOf(glass, rear_foot, waist(cabin.header.x + 0.2f));
    const Vec2 front_foot = waist(side.front()[1].position.z);
    glass = KeepLeftOf(glass, waist(cabin.header.x + 0.2f), front_foot);
    const Vec2 rear_top{cabin.glass_end.y, cabin.crest.y};
    glass = KeepLeftOf(glass, rear_top, rear_foot);
    if (cabin.glass_kick > 0) {
        // Trims the lower rear corner. A kick of 0.1 cuts from 0.1 m up the rear edge to 0.2 m
        // forward along the waist.
        glass = KeepLeftOf(glass, rear_foot + glm::normalize(rear_top - rear_foot) * cabin.glass_kick,
                           rear_foot + Vec2{cabin.glass_kick * 2.0f, -0.01f});
    }
    return glass;
}

} // namespace

Finish GlassOf(const CabinDesign& cabin, Detail detail) {
    // Clear glass takes both an upholstered cabin and full detail.
    return cabin.upholstery && detail == Detail::Full ? kClearGlass : kGlass;
}

void GlazeSide(Shell& shell, const Design& design, const Grid& side, Detail detail) {
    const CabinDesign& cabin = design.cabin;
    const Outline glass = SideGlass(design, side);
    // Copied before the window is cut. The posts and the surround are laid on this whole skin,
    // since the shell has a different surface there afterwards.
    const Shell skin = shell;
    // Layers are stacked by lift so that none hides in the one below. At full detail the posts lie
    // at 0.004 and the surround at 0.006; otherwise glass is at 0.008 and posts at 0.016.
    const float lift = detail == Detail::Full ? 0.002f : 0.008f;
    if (detail == Detail::Full) {
        Append(shell, Refinished(Cut(shell, View::Side, glass).piece, GlassOf(cabin, detail)));
    } else {
        Append(shell, Decal(skin, View::Side, glass, kGlass, lift));
    }
    for (const float z : cabin.pillars) {
        const float foot = WaistAt(design, z).y;
        // The two clips leave a post that leans rearward, 0.10 m wide at the waist and 0.07 m wide
        // 0.4 m higher up. Starting from the glass keeps it inside the window, and fewer than
        // three points mean it missed the window.
        Outline pillar = KeepLeftOf(glass, {z + 0.05f, foot}, {z - 0.03f, foot + 0.4f});
        pillar = KeepLeftOf(pillar, {z - 0.1f, foot + 0.4f}, {z - 0.05f, foot});
        if (pillar.size() > 2) Append(shell, Decal(skin, View::Side, pillar, kPiano, lift * 2.0f));
    }
    if (detail == Detail::Full) Append(shell, Stroke(skin, View::Side, Closed(glass), 0.018f, cabin.surround, 0.006f));
}

Shell PaneBorder(const Grid& top, int first, int last, int columns, Vec2 end_widths) {
    constexpr float kSideWidth = 0.03f, kLift = 0.003f;
    const auto toward = [](const Corner& from, const Corner& to, float distance) {
        // Stops at nine tenths of the way, so a wide band on a short cell never crosses the next
        // row.
        return Between(from, to, std::min(0.9f, distance / glm::distance(from.position, to.position)));
    };
    Grid band(2);
    const auto add = [&](int row, int column) {
        const bool end = row == first || row == last;
        // Where an end meets the side, the inner point moves further in, which rounds the corner
        // of the pane: 0.051 m instead of 0.03 from the side, and 14 mm more from the end.
        const float widen = end && column == columns ? 1.7f : 1.0f;
        Corner inner = top[row][column];
        if (row == first) inner = toward(inner, top[row + 1][column], end_widths.x + 0.02f * (widen - 1.0f));
        if (row == last) inner = toward(inner, top[row - 1][column], end_widths.y + 0.02f * (widen - 1.0f));
        if (column == columns) inner.position.x -= kSideWidth * widen;
        band[0].push_back(top[row][column]);
        band[1].push_back(inner);
        for (Row& edge : band) edge.back().position += edge.back().normal * (column == columns ? 2 * kLift : kLift);
    };
    // Walks the edge once, from the centre line out, along the side and back in. Each loop leaves
    // its corner to the next, so no corner is added twice.
    for (int column = 0; column < columns; ++column) add(first, column);
    for (int row = first; row < last; ++row) add(row, columns);
    for (int column = columns; column >= 0; --column) add(last, column);
    Shell border;
    AddGrid(border, band, {.finish = kPiano});
    return border;
}

Shell HighBrakeLamp(const Row& window_top, const Row& below) {
    const auto at = [&](float x, float down) {
        // `x` is turned into a share of the first cell, which takes window_top[0] to be on the
        // centre line.
        const Corner top = Between(window_top[0], window_top[1], x / window_top[1].position.x);
        return top.position + glm::normalize(below[0].position - window_top[0].position) * down + top.normal * 0.013f;
    };
    Shell lamp;
    AddFlat(lamp, {at(0.0f, 0.02f), at(0.17f, 0.02f), at(0.16f, 0.05f), at(0.0f, 0.05f)}, window_top[0].normal,
            {.finish = kTailLamp});
    return lamp;
}

Shell FramedWindscreen(const Design& design, const Grid& top, Detail detail) {
    Shell screen;
    AddGrid(screen, top, {.finish = kClearGlass});
    // Gives the pane an inner face. This must come before the frame is appended, or the tube would
    // be doubled as well.
    Append(screen, Reversed(screen));
    std::vector<Vec3> frame;
    for (const Row& arch : top) frame.push_back(arch.back().position);
    // The corner shared by the post and the top rail is dropped here and skipped again by the `+
    // 1` below, so the tube cuts across it instead of turning sharply.
    frame.pop_back();
    for (auto corner = top.back().rbegin() + 1; corner != top.back().rend(); ++corner)
        frame.push_back(corner->position);
    Append(screen, Solid(design.cabin.surround,
                         [&](MeshBuilder& b) { b.Tube(frame, 0.022f, detail == Detail::Full ? 6 : 3); }));
    return screen;
}

} // namespace sidestreet::content::bodywork
