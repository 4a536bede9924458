/*
 * Lofts the cabin from a few measures of the design. Stations lays out points along the centre
 * line, Arch widens each into a row of corners, and LoftCabin sorts these into the grid `top`, out
 * to the rail, and the row `waist` below it. SideGrid joins the two. The result is kept twice,
 * with closed sides as the skin and with windows as the glazed version, along with the strips by
 * which the deck is cut away underneath. An open car ends after its windscreen.
 */
#include "content/cars/bodywork/cabin.h"

#include <algorithm>
#include <cmath>

#include "content/cars/bodywork/glazing.h"
#include "content/cars/bodywork/hull.h"

// The cabin is a row of arches from the cowl over the roof to the deck. Each runs from the centre line out to the roof
// rail and down to the waist; at both ends the rail lies on the deck, so the rail itself draws the pillars.
namespace sidestreet::content::bodywork {
namespace {

constexpr float kRoofCrown = 0.055f; // m by which the rail lies below the centre line
constexpr float kSink = 0.012f;      // m by which the cabin reaches into the deck

// Also the row at which the windscreen's border ends, so the mesh and the border change together.
constexpr int kWindscreenCells = 3;

enum class Span { Windscreen, Roof, Rear };

struct Station {
    Vec2 at;   // (z, y) on the centre line
    Span span; // of the cells behind it
    float bow; // how far the rail lies behind the centre
};

// A parabola over the straight line that bulges by `arc` at its middle: an arc of 0.022 gives 22
// mm at t = 0.5 and 16.5 mm at 0.25. For a run toward the rear the bulge points up and outward.
// The two ends must differ.
Vec2 Bowed(Vec2 from, Vec2 to, float arc, float t) {
    const Vec2 along = glm::normalize(to - from);
    return glm::mix(from, to, t) + Vec2{along.y, -along.x} * (4.0f * arc * t * (1.0f - t));
}

std::vector<Station> Stations(const Design& design, Detail detail) {
    const CabinDesign& cabin = design.cabin;
    const bool full = detail == Detail::Full;
    const Vec2 cowl{cabin.cowl, design.hull.spine(cabin.cowl) - kSink};
    std::vector<Station> stations;
    const auto run = [&](Vec2 from, Vec2 to, float arc, Vec2 trim, int cells, Span span, Vec2 bows) {
        const float length = glm::distance(from, to);
        for (int i = 0; i <= cells; ++i) {
            // Trims are in metres and become shares of the length here. A run of 0.8 m with a trim
            // of 0.1 at its end and three cells has t = 0, 0.29, 0.58 and 0.875.
            const float t = glm::mix(trim.x / length, 1.0f - trim.y / length, 1.0f * i / cells);
            stations.push_back({Bowed(from, to, arc, t), i < cells ? span : Span::Roof, glm::mix(bows.x, bows.y, t)});
        }
    };
    // Rounds off the corner that the last two runs, the second with `cells` cells, were cut short of.
    const auto blend = [&](Vec2 corner, int cells) {
        if (!full) return;
        // Counts back from the end of the list, so a blend has to follow directly after the second
        // of its two runs. The new point is the middle of a quadratic Bezier curve with the corner
        // as its control point.
        const auto after = stations.end() - cells - 1;
        const Station& before = *(after - 1);
        stations.insert(
            after, {(before.at + after->at) * 0.25f + corner * 0.5f, Span::Roof, (before.bow + after->bow) * 0.5f});
    };
    const float header_bow = cabin.front_bow * 0.45f, crest_bow = -cabin.rear_bow * 0.5f;
    const bool open = cabin.roof == Roof::Open;
    constexpr float kHeaderBlend = 0.1f;
    run(cowl, cabin.header, 0.022f, {0.0f, open ? 0.0f : kHeaderBlend}, full ? kWindscreenCells : 1, Span::Windscreen,
        {cabin.front_bow, header_bow});
    if (open) return stations;

    const int roof_cells = full ? 4 : 2, rear_cells = full ? 4 : 1;
    // The windscreen stops 0.1 m short of the header and the roof starts 0.16 m behind it; the
    // blend fills the gap.
    run(cabin.header, cabin.crest, cabin.roof_arc, {kHeaderBlend * 1.6f, cabin.crest_blend}, roof_cells, Span::Roof,
        {header_bow, crest_bow});
    blend(cabin.header, roof_cells);
    const Vec2 foot{cabin.foot, design.hull.spine(cabin.foot) - kSink};
    // The second limit keeps a short rear from losing more than 16 percent of its length to the
    // rounding.
    const float rear_trim = std::min(cabin.crest_blend, 0.16f * glm::distance(cabin.crest, foot));
    run(cabin.crest, foot, cabin.rear_arc, {rear_trim, 0.0f}, rear_cells, Span::Rear, {crest_bow, -cabin.rear_bow});
    blend(cabin.crest, rear_cells);
    return stations;
}

/// One arch: the points from the centre line to the rail, then the waist.
Row Arch(const Design& design, const Station& station, bool on_deck, const std::vector<float>& across) {
    const Vec3 waist = WaistAt(design, station.at.x - station.bow);
    // On the deck the rail falls on the waist, so the side closes to a point there. Elsewhere it
    // stays at least 1 cm above the waist. With a tumblehome of 0.4, a rail 0.5 m up lies 0.2 m
    // further in.
    const float rail_y = on_deck ? waist.y : std::max(waist.y + 0.01f, station.at.y - kRoofCrown);
    const float rail_x = waist.x - design.cabin.tumblehome * (rail_y - waist.y);
    Row arch;
    for (const float t : across) {
        const float x = rail_x * t, z = station.at.x - station.bow * std::pow(t, 2.4f);
        // The high power keeps the roof flat and turns it down close to the rail: the fall is 0.27
        // at t = 0.7, 0.52 at 0.89 and 1 at the rail. That is why the columns crowd together
        // toward t = 1.
        const float fall = 0.55f * t * t + 0.45f * std::pow(t, 14.0f);
        const float y = on_deck ? DeckHeight(design, x, z) - kSink : glm::mix(station.at.y, rail_y, fall);
        arch.push_back({.position = {x, y, z}});
    }
    arch.push_back({.position = waist});
    return arch;
}

/// The side of the cabin leans in evenly, but is shaded as if it were gently barrelled.
Grid SideGrid(const Design& design, Grid& top, const Row& waist) {
    Grid side;
    const float lean = design.cabin.tumblehome;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const float z = waist[i].position.z;
        const float narrowing = (WaistAt(design, z - 0.1f).x - WaistAt(design, z + 0.1f).x) / 0.2f;
        Corner rail = top[i].back(), foot = waist[i];
        // Reaches 1 when the rail is 0.35 m above the waist. At 0.14 m it is 0.4, and the rail's
        // lean factor is 1.0 against 0.6 at the foot.
        const float rise = std::min(1.0f, (rail.position.y - foot.position.y) / 0.35f);
        foot.normal = glm::normalize(Vec3{1.0f, lean * 0.6f, -narrowing});
        rail.normal = glm::normalize(Vec3{1.0f, lean * (0.6f + rise), -narrowing});
        // Writes the side's normal back into the roof grid, so both surfaces share it and no
        // crease shows along the rail. This has to happen after SmoothNormals and before the top
        // is added to a shell.
        top[i].back().normal = rail.normal;
        side.push_back({rail, foot});
    }
    return side;
}

/// Convex strips that together cover the deck under the cabin.
std::vector<Outline> Footprint(const Grid& top, const Row& waist) {
    // The strips are slightly narrower than the cabin, and the caps are moved inward, so the deck
    // still reaches under the cabin's edge and no gap opens.
    const auto in_plan = [](const Corner& corner) { return Flatten(View::Top, corner.position) * Vec2{0.985f, 1.0f}; };
    const auto cap = [&](const Row& arch, float inward) {
        Outline half;
        for (std::size_t i = 0; i + 1 < arch.size(); ++i) half.push_back(in_plan(arch[i]) + Vec2{0.0f, inward});
        return half;
    };
    const auto strip = [](Vec2 front, Vec2 rear) { return Centered({front, rear}); };
    Outline front = cap(top.front(), -0.03f), rear = cap(top.back(), 0.003f);
    std::vector<Outline> strips{Centered(front), Centered(rear)};
    Vec2 from = front.back();
    // Takes every third station at first and every one near the rear. Sixteen stations give 1, 4,
    // 7, 10, 11, 12, 13 and 14.
    for (std::size_t i = 1; i + 1 < waist.size(); i += i + 6 < waist.size() ? 3 : 1) {
        strips.push_back(strip(from, in_plan(waist[i])));
        from = in_plan(waist[i]);
    }
    strips.push_back(strip(from, rear.back()));
    return strips;
}

} // namespace

Vec3 WaistAt(const Design& design, float z) {
    const CabinDesign& cabin = design.cabin;
    // 0 up to the header and 1 from the foot on, so the taper narrows only the part behind the
    // header.
    const float rearward = glm::smoothstep(0.0f, 1.0f, (cabin.header.x - z) / (cabin.header.x - cabin.foot));
    const float x = DeckHalfWidth(design, z) - cabin.ledge - cabin.rear_taper * rearward;
    return {x, DeckHeight(design, x, z) - kSink, z};
}

Cabin LoftCabin(const Design& design, Detail detail) {
    const CabinDesign& plan = design.cabin;
    const bool full = detail == Detail::Full;
    const std::vector<float> across =
        full ? std::vector<float>{0.0f, 0.4f, 0.7f, 0.89f, 0.96f, 1.0f} : std::vector<float>{0.0f, 0.89f, 1.0f};
    const int glass_columns = full ? 3 : 1;
    const std::vector<Station> stations = Stations(design, detail);
    const int first_rear = static_cast<int>(std::ranges::find(stations, Span::Rear, &Station::span) - stations.begin());

    Grid top;
    Row waist;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        // An open car's last station is the header, which stands clear of the deck.
        const bool on_deck = i == 0 || (i + 1 == stations.size() && plan.roof == Roof::Closed);
        Row arch = Arch(design, stations[i], on_deck, across);
        waist.push_back(arch.back());
        arch.pop_back();
        top.push_back(std::move(arch));
    }
    SmoothNormals(top, 1.0f);

    Cabin cabin;
    // Set before the early return, because open cars carry mirrors too. Their skin, crest,
    // footprint and rail stay empty.
    cabin.mirror_foot = WaistAt(design, plan.cowl - plan.front_bow - 0.26f) + Vec3{0.0f, 0.04f, 0.0f};
    if (plan.roof == Roof::Open) {
        cabin.glazed = FramedWindscreen(design, top, detail);
        return cabin;
    }

    cabin.crest = top[first_rear - 1];
    const Grid side = SideGrid(design, top, waist);
    const Vec2 drop = stations[first_rear].at - stations.back().at;
    // A rear that drops more than it runs back counts as upright: 0.45 m down over 0.30 m takes
    // the tail chart, 0.50 m over 1.20 m the top one.
    const Chart rear_chart = drop.y > drop.x ? Chart::CabinTail : Chart::Top;
    const Finish glass = GlassOf(plan, detail);
    AddGrid(cabin.skin, top, {.chart = Chart::Top}, [&](int row, int column, Facet& facet) {
        const Span span = stations[row].span;
        // The glass ends at t = 0.89 at both levels of detail: after three columns of five, or
        // after one of two.
        const bool pane = column < glass_columns;
        if (span == Span::Windscreen) facet.finish = pane ? glass : plan.front_pillar_finish;
        if (span == Span::Rear) facet.chart = rear_chart;
        if (span == Span::Rear && pane && row - first_rear < plan.rear_window_rows) facet.finish = glass;
    });
    Shell flank;
    AddGrid(flank, side, {.chart = Chart::CabinSide}, [&](int row, int, Facet& facet) {
        if (stations[row].span == Span::Windscreen) facet.finish = plan.front_pillar_finish;
    });
    // Copied before the sides are added: the skin gets them whole, and GlazeSide then changes
    // `flank` for the glazed version alone.
    cabin.glazed = cabin.skin;
    Append(cabin.skin, flank);
    GlazeSide(flank, design, side, detail);
    Append(cabin.glazed, flank);

    if (full) {
        Append(cabin.glazed, PaneBorder(top, 0, kWindscreenCells, glass_columns, {0.13f, 0.04f}));
        Append(cabin.glazed, HighBrakeLamp(top[first_rear], top[first_rear + 1]));
    }
    if (full && plan.rear_window_rows > 0) {
        const int window_end = first_rear + plan.rear_window_rows;
        Append(cabin.glazed, PaneBorder(top, first_rear, window_end, glass_columns, {0.05f, 0.04f}));
    }
    cabin.footprint = Footprint(top, waist);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (stations[i].span == Span::Roof) cabin.rail.push_back(top[i][glass_columns]);
    }
    return cabin;
}

} // namespace sidestreet::content::bodywork
