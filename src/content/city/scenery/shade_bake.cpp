#include "content/city/scenery/shade_bake.h"

#include <cstdint>

namespace sidestreet::content::city {
namespace {

constexpr float kHalfSide = 600; // m
constexpr int kTexels = 1536;

/// A square of values over the city; row 0 is the southernmost.
template <class T>
struct Grid {
    int side;
    std::vector<T> cells = std::vector<T>(static_cast<size_t>(side) * side);

    T* Row(int y) { return &cells[static_cast<size_t>(y) * side]; }
    float CellsPerMetre() const { return side / (2 * kHalfSide); }

    /// Raises the cells whose middles lie in a convex outline to at least `value`.
    void Raise(std::span<const Vec2> outline, T value) {
        const auto cell = [&](Vec2 point) { return (point + kHalfSide) * CellsPerMetre() - 0.5f; };
        const auto index = [&](float at) { return std::clamp(static_cast<int>(std::ceil(at)), 0, side); };
        const auto [south, north] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
        for (int y = index(cell(south).y), end = index(cell(north).y); y < end; ++y) {
            float left = side;
            float right = 0;
            Vec2 a = cell(outline.back());
            for (const Vec2& point : outline) {
                const Vec2 b = cell(point);
                if ((a.y <= y) != (b.y <= y)) {
                    const float x = Lerp(a.x, b.x, (y - a.y) / (b.y - a.y));
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
                a = b;
            }
            T* row = Row(y);
            for (int x = index(left), last = index(right); x < last; ++x) row[x] = std::max(row[x], value);
        }
    }
};

using Bytes = Grid<std::uint8_t>;

/// 1 where the ground is in shadow, at twice the map's resolution so that lamp posts and leaves still show.
Bytes GroundShadows(const Scenery& scenery, Vec3 to_sun) {
    Bytes shadows{2 * kTexels};
    const Vec2 slide = Flatten(to_sun) / to_sun.y;
    std::vector<Vec2> fallen;
    const auto cast = [&](const Piece& piece) {
        fallen.clear();
        for (const Vertex& vertex : piece.mesh->vertices) {
            const Vec3 at = piece.pose.position + piece.pose.rotation * vertex.position * piece.scale;
            fallen.push_back(Flatten(at) - slide * std::max(at.y, 0.0f));
        }
        const std::vector<std::uint32_t>& i = piece.mesh->indices;
        for (size_t t = 0; t < i.size(); t += 3)
            shadows.Raise(Triangle{fallen[i[t]], fallen[i[t + 1]], fallen[i[t + 2]]}, 1);
    };
    for (const std::vector<Batch>& block : scenery.blocks) {
        for (const Batch& batch : block) {
            if (!CastsShadow(batch.surface)) continue;
            if (batch.shapes) cast({batch.shapes});
            std::ranges::for_each(batch.props, cast);
        }
    }
    return shadows;
}

/// The height at which the bulks' shadows end: their tops, swept away from the sun and falling as they go.
Grid<float> ShadowTops(const Scenery& scenery, Vec3 to_sun) {
    constexpr float kRoofClearance = 1.5f; // m, or a roof would lie in its own shadow
    Grid<float> tops{kTexels / 2};
    for (const Bulk& bulk : scenery.bulks) tops.Raise(bulk.footprint, bulk.height - kRoofClearance);
    const Vec3 step = to_sun / std::abs(to_sun.z); // toward the sun by one row
    const float fall = step.y / tops.CellsPerMetre();
    const int shift = static_cast<int>(std::floor(step.x));
    for (int i = 1; i < tops.side; ++i) {
        const int y = step.z < 0 ? i : tops.side - 1 - i;
        const float* sunward = tops.Row(step.z < 0 ? y - 1 : y + 1);
        float* row = tops.Row(y);
        for (int x = std::max(0, -shift); x < std::min(tops.side, tops.side - 1 - shift); ++x) {
            row[x] = std::max(row[x], Lerp(sunward[x + shift], sunward[x + shift + 1], step.x - shift) - fall);
        }
    }
    return tops;
}

/// Blurs along the rows and swaps them for the columns, so that two passes blur both ways.
Bytes BlurredAndTurned(Bytes source, int radius) {
    Bytes result{source.side};
    for (int y = 0; y < source.side; ++y) {
        const std::uint8_t* row = source.Row(y);
        int sum = 0;
        for (int x = -radius; x < source.side; ++x) {
            if (x + radius < source.side) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) result.Row(x)[y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    return result;
}

/// How much of the sky the bulks hide from the ground.
Bytes Enclosure(const Scenery& scenery) {
    Bytes cover{kTexels / 2};
    for (const Bulk& bulk : scenery.bulks) cover.Raise(bulk.footprint, 170);
    for (const int radius : {3, 3, 1, 1}) cover = BlurredAndTurned(std::move(cover), radius);
    return cover;
}

Bitmap Bake(const Scenery& scenery, Vec3 to_sun) {
    Bytes shadows = GroundShadows(scenery, to_sun);
    Grid<float> tops = ShadowTops(scenery, to_sun);
    Bytes enclosure = Enclosure(scenery);
    Bitmap map{kTexels, kTexels, std::vector<std::uint8_t>(4 * kTexels * kTexels, 255)};
    // The rim stays sunlit, because all that lies beyond the map repeats it.
    for (int y = 1; y < kTexels - 1; ++y) {
        std::uint8_t* texel = map.Pixel(1, kTexels - 1 - y);
        for (int x = 1; x < kTexels - 1; ++x, texel += 4) {
            int shadowed = 0; // of the 16 samples round the texel
            for (int row = -1; row < 3; ++row) {
                const std::uint8_t* samples = shadows.Row(2 * y + row) + 2 * x - 1;
                shadowed += samples[0] + samples[1] + samples[2] + samples[3];
            }
            texel[0] = static_cast<std::uint8_t>(255 - shadowed * 255 / 16);
            texel[1] = static_cast<std::uint8_t>(std::min(tops.Row(y / 2)[x / 2], 255.0f));
            texel[2] = static_cast<std::uint8_t>(255 - enclosure.Row(y / 2)[x / 2]);
        }
    }
    return map;
}

} // namespace

ShadeMap BakeShade(const Scenery& scenery, Vec3 to_sun) {
    return {
        Texture::Painted(kTexels, kTexels, [&scenery, to_sun] { return Bake(scenery, to_sun); }, {.mipmaps = false}),
        {Vec2{-kHalfSide}, Vec2{kHalfSide}}};
}

} // namespace sidestreet::content::city
