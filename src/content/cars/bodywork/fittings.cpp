/*
 * Makes the simple solids and strips that the bumpers, fenders and hoods are put together from.
 * Each function returns a new shell for the caller to append, except AddTub, which reshapes the
 * shell it is given. Flat faces are built here from points and a facing direction, while boxes,
 * tubes and turned shapes go through MeshBuilder.
 */
#include "content/cars/bodywork/fittings.h"

#include "engine/render/mesh_builder.h"

namespace sidestreet::content::bodywork {

// Draw the section from its top edge outward and then down: the normal is the left side of each
// step, so a step straight out faces up and a step down faces out. The section is not closed from
// last point to first. The path needs at least two corners.
Shell Moulding(const Row& path, const std::vector<Vec2>& section, const Finish& finish) {
    const auto place = [](const Corner& at, Vec2 offset) {
        // The skin's normal is flattened first, so offset.x is a true horizontal distance even
        // where the body leans. A normal that points straight up has no such direction and cannot
        // be used.
        return glm::normalize(at.normal * Vec3{1, 0, 1}) * offset.x + kUp * offset.y;
    };
    const Facet like{.finish = finish};
    Shell shell;
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        const Vec2 along = glm::normalize(section[i + 1] - section[i]);
        // Each step of the section gets its own strip with its own normals. Sharing vertices
        // between strips would smooth the edges away.
        Grid strip(2);
        for (const Corner& at : path) {
            const Vec3 normal = place(at, {-along.y, along.x});
            strip[0].push_back({at.position + place(at, section[i]), normal});
            strip[1].push_back({at.position + place(at, section[i + 1]), normal});
        }
        AddGrid(shell, strip, like);
    }
    const auto cap = [&](const Corner& end, const Corner& next) {
        // An end on the centre line stays open, as a cap there would be a wall inside the car. The
        // test is exact, so that corner must have an x of true zero.
        if (end.position.x == 0.0f) return;
        std::vector<Vec3> points;
        for (const Vec2& offset : section) points.push_back(end.position + place(end, offset));
        AddFlat(shell, points, end.position - next.position, like);
    };
    cap(path.front(), path[1]);
    cap(path.back(), path[path.size() - 2]);
    return shell;
}

Shell Fin(const Outline& outline, float x, float thickness, const Finish& finish) {
    const Facet like{.finish = finish};
    const auto at = [&](Vec2 point, float side) { return Vec3{x + side * thickness * 0.5f, point.y, point.x}; };
    Shell shell;
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> face;
        for (const Vec2& point : outline) face.push_back(at(point, side));
        AddFlat(shell, face, kRight * side, like);
    }
    const Vec3 center = at(CenterOf(outline), 0.0f);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The direction from the centre to a corner is good enough to tell outside from inside,
        // but only because the outline is convex.
        AddFlat(shell, {at(a, -1), at(a, 1), at(b, 1), at(b, -1)}, at(a, 0) - center, like);
    }
    return shell;
}

Shell Block(Vec3 center, Vec3 size, float bevel, const Finish& finish) {
    return Solid(finish, [&](MeshBuilder& b) { bevel > 0 ? b.BevelledBox(center, size, bevel) : b.Box(center, size); });
}

Shell Pipe(const std::vector<Vec3>& path, float radius, const Finish& finish, int sides) {
    return Solid(finish, [&](MeshBuilder& b) { b.Tube(path, radius, sides); });
}

Shell SpotLamp(Vec3 center, float radius, const Finish& lens) {
    const auto turned = [&](const Finish& finish, const std::vector<Vec2>& profile) {
        // The profile is in units of the radius, along an axis turned to point forward. At a
        // radius of 0.1 m the housing reaches 0.11 m behind the center.
        return Solid(finish, [&](MeshBuilder& b) { b.Push(center, Euler(90, 0, 0), Vec3{radius}).Lathe(profile, 10); });
    };
    Shell lamp = turned(kPiano, {{0.0f, -1.1f}, {0.95f, -0.6f}, {1.0f, 0.0f}, {0.8f, 0.02f}});
    Append(lamp, turned(lens, {{0.8f, 0.0f}, {0.0f, 0.15f}}));
    return lamp;
}

void AddTub(Shell& shell, const Outline& outline, float floor, const Finish& lining) {
    // Emboss heights count from the skin, so subtracting p.y cancels the curve of the deck. With
    // the floor at 0.5, a point at 0.8 sinks by 0.3 and one at 0.75 by 0.25.
    Emboss(shell, View::Top, outline,
           {[=](Vec3 p) { return floor - p.y; }, 0.03f, lining, [=](Vec3) { return lining; }});
}

Shell NumberPlate(const BodyInWhite& body, View view, float y) {
    constexpr Vec2 kHalfSize{0.21f, 0.0525f};
    const Vec3 out = TowardViewer(view);
    // Measured at the plate's lower and upper edges, and the further one counts, so a leaning skin
    // does not cut through the plate.
    const float reach = std::max(glm::dot(body.At(view, {0.01f, y - kHalfSize.y}).position, out),
                                 glm::dot(body.At(view, {0.01f, y + kHalfSize.y}).position, out));
    const Vec3 center = out * (reach + 0.016f) + kUp * y;
    const Vec3 right = glm::cross(out, kUp) * kHalfSize.x, up = kUp * kHalfSize.y;
    Shell plate = Solid(kPlate, [&](MeshBuilder& b) {
        b.Quad(center - right - up, center - right + up, center + right + up, center + right - up);
    });
    // The holder is 60 mm deep, from 3 mm behind the plate to 47 mm inside the measured reach, and
    // shows an 8 mm rim. Its depth runs along z, so it suits only the front and rear views.
    Append(plate, Block(center - out * 0.033f, {kHalfSize * 2.0f + 0.016f, 0.06f}, 0.0f, kPlastic));
    return plate;
}

} // namespace sidestreet::content::bodywork
