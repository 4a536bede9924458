/*
 * Turns lists of lamps, grilles, vents and lines into geometry on a body. The small factories
 * build Marking values, which Apply either lays over the skin as decals and strokes or sinks into
 * the shell as openings. For distant bodies, Coarsened first rewrites a list into fewer and
 * simpler markings, which can then go through the same Apply.
 */
#include "content/cars/bodywork/marking.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sidestreet::content::bodywork {
namespace {

constexpr float kLayerLift = 0.002f;     // m
constexpr float kShutLineWidth = 0.006f; // m
constexpr float kLeastFarArea = 0.008f;  // m²
constexpr int kFarLayerSpacing = 3;      // the depth buffer is coarser out there

// Sums a fan of triangles from the first corner, each as signed height times base, so dents
// subtract and the winding does not matter. A 2 by 1 rectangle gives (2 + 2) / 2 = 2. Fewer than
// three corners give 0.
float AreaOf(const Outline& outline) {
    float area = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += LeftOf(outline[0], outline[i - 1], outline[i]) * glm::distance(outline[0], outline[i - 1]);
    }
    return std::abs(area) * 0.5f;
}

/// Drops the corners that matter least.
Outline WithCorners(Outline outline, std::size_t count) {
    while (outline.size() > count) {
        const std::size_t size = outline.size();
        // A corner's weight is the area of the triangle it forms with its two neighbours. It is
        // measured anew after each removal, since the neighbours change.
        const auto ear = [&](std::size_t i) {
            return AreaOf({outline[(i + size - 1) % size], outline[i], outline[(i + 1) % size]});
        };
        std::size_t least = 0;
        for (std::size_t i = 1; i < size; ++i) {
            if (ear(i) < ear(least)) least = i;
        }
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(least));
    }
    return outline;
}

} // namespace

Marking Fill(View view, Outline outline, const Finish& finish, int layer) {
    return {Marking::Kind::Fill, view, std::move(outline), finish, 0.0f, layer};
}

Marking Line(View view, Outline path, float width, const Finish& finish, int layer) {
    return {Marking::Kind::Line, view, std::move(path), finish, width, layer};
}

// The path ends on its first point, and by this Coarsened recognises a frame that it can fill.
Marking Frame(View view, const Outline& outline, float width, const Finish& finish, int layer) {
    return Line(view, Closed(outline), width, finish, layer);
}

Marking Opening(View view, Outline outline, const Finish& floor, float depth, const Finish& wall) {
    return {Marking::Kind::Opening, view, std::move(outline), floor, depth, 1, wall};
}

Marking ShutLine(View view, Outline path) {
    return Line(view, std::move(path), kShutLineWidth, kShutLine, 1);
}

Markings Joined(std::initializer_list<Markings> lists) {
    Markings all;
    for (const Markings& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// The overlay is appended last, so an opening never carves a fill or line, even one listed before
// it. The decals follow the uncarved skin and therefore span an opening instead of dipping into
// it.
void Apply(Shell& shell, const Shell& skin, const Markings& markings) {
    Shell overlay;
    for (const Marking& marking : markings) {
        const float lift = kLayerLift * marking.layer;
        if (marking.kind == Marking::Kind::Fill) {
            Append(overlay, Decal(skin, marking.view, marking.outline, marking.finish, lift));
        } else if (marking.kind == Marking::Kind::Line) {
            Append(overlay, Stroke(skin, marking.view, marking.outline, marking.size, marking.finish, lift));
        } else {
            Emboss(shell, marking.view, marking.outline,
                   {[&](Vec3) { return -marking.size; }, 0.06f, marking.finish, [&](Vec3) { return marking.wall; }});
        }
    }
    Append(shell, overlay);
}

Markings Coarsened(const Markings& markings) {
    Markings coarse;
    for (Marking marking : markings) {
        const bool lamp = marking.finish.surface == Surface::Lamp || marking.finish.surface == Surface::Brake;
        if (marking.kind == Marking::Kind::Line) {
            // Thin lines are dropped from afar unless they glow. A lamp drawn as a ring becomes a
            // solid patch, and an open strip stays a line.
            if (!lamp) continue;
            if (marking.outline.front() == marking.outline.back()) {
                // A fill closes by itself, and a doubled corner would leave WithCorners with
                // neighbours that have no distance between them.
                marking.outline.pop_back();
                marking.kind = Marking::Kind::Fill;
            }
        } else {
            // A lamp stays however small it is. Otherwise a vent of 0.1 by 0.07 m, 0.007 m², goes,
            // and one of 0.1 by 0.09 stays as a flat patch in the finish of its floor.
            if (marking.finish.surface == Surface::Paint || (!lamp && AreaOf(marking.outline) < kLeastFarArea))
                continue;
            marking.kind = Marking::Kind::Fill;
        }
        if (marking.kind == Marking::Kind::Fill) marking.outline = WithCorners(marking.outline, 6);
        // Layer 2 becomes 6 and so lies 0.012 m off the skin instead of 0.004.
        marking.layer *= kFarLayerSpacing;
        coarse.push_back(std::move(marking));
    }
    return coarse;
}

} // namespace sidestreet::content::bodywork
