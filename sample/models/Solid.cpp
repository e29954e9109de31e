/*
 * Makes and combines the triangle meshes that models are built of. lathe turns a profile about the
 * y axis and underlies balls, cylinders, domes, lumps and rods; slab gives a flat outline
 * thickness and underlies boxes. Triangles run counterclockwise seen from outside, and mirroring
 * has to preserve this, since the order tells front from back. Normals belong to vertices, so a
 * smooth surface shares vertices while a hard edge doubles them.
 */
#include "sample/models/Solid.h"

#include <algorithm>

namespace Tavek::Sample {

namespace {

/// A profile that turns more sharply than this (as a cosine) keeps an edge there.
constexpr double creaseLimit = 0.45;

Vec3 profileNormal(Vec2 from, Vec2 to) {
    // This is the direction turned a quarter to the right, so a profile must run from bottom to
    // top to face outwards: (0.2, 0) to (0.2, 1) gives (1, 0, 0).
    return Vec3{to.y - from.y, from.x - to.x, 0}.unit();
}

Vec3 roundedOff(Vec3 normal, Vec3 neighbour) {
    return dot(normal, neighbour) > creaseLimit ? (normal + neighbour).unit() : normal;
}

void addRing(Solid& solid, Vec2 point, Vec3 normal, double v, int sides) {
    // One vertex more than there are sides: the last repeats the first one's place, but with u = 1
    // instead of 0. The half step in the angle puts the middle of a side, not a corner, at the
    // front.
    for (int side = 0; side <= sides; ++side) {
        const double u = double(side) / sides, angle = u + 0.5 / sides;
        const double x = wave(angle), z = wave(angle + 0.25);
        solid.vertices.push_back({{point.x * x, point.y, point.x * z}, {normal.x * x, normal.y, normal.x * z}, {u, v}});
    }
}

void addFace(Solid& solid, const std::vector<Vec3>& corners) {
    const int first = int(solid.vertices.size());
    const Vec3 normal = cross(corners[1] - corners[0], corners[2] - corners[0]).unit();
    for (const Vec3 corner : corners)
        solid.vertices.push_back({corner, normal});
    for (int i = 2; i < int(corners.size()); ++i)
        solid.triangles.push_back({first, first + i - 1, first + i});
}

std::vector<Vec2> arc(double fromTurns, double toTurns, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const double turns = std::lerp(fromTurns, toTurns, double(i) / steps);
        // Rounding makes the radius at the poles exactly 0, which lathe tests for to leave out
        // empty triangles.
        points.push_back({std::round(wave(turns + 0.25) * 1e6) / 1e6, wave(turns)});
    }
    return points;
}

} // namespace

Solid Solid::transformed(const Transform& transform) const {
    const bool mirrors = dot(cross(transform.x, transform.y), transform.z) < 0;
    // Normals need the cofactors to stay at right angles to a stretched surface. Scaling x by 2
    // turns the normal (1, 1, 0) into the direction (1, 2, 0), which still fits the surface
    // direction (1, -1, 0), now (2, -1, 0). Mirroring reverses the cofactors' result, hence the
    // sign below.
    const Transform cofactors{cross(transform.y, transform.z), cross(transform.z, transform.x),
                              cross(transform.x, transform.y)};
    Solid result = *this;
    for (Vertex& vertex : result.vertices) {
        vertex.position = transform.point(vertex.position);
        vertex.normal = cofactors.direction(vertex.normal).unit() * (mirrors ? -1 : 1);
    }
    if (mirrors)
        for (Triangle& triangle : result.triangles)
            std::swap(triangle[1], triangle[2]);
    return result;
}

Solid Solid::repeatedAround(int count) const {
    Solid result;
    for (int i = 0; i < count; ++i)
        result = std::move(result) + turned(0, 360.0 * i / count, 0);
    return result;
}

Solid Solid::faceted() const {
    Solid result;
    // Each triangle gets three vertices of its own with its flat normal; texture coordinates
    // aren't carried over.
    for (const Triangle& triangle : triangles)
        addFace(result,
                {vertices[triangle[0]].position, vertices[triangle[1]].position, vertices[triangle[2]].position});
    return result;
}

Solid operator+(Solid first, const Solid& second) {
    const int offset = int(first.vertices.size());
    first.vertices.insert(first.vertices.end(), second.vertices.begin(), second.vertices.end());
    for (const Solid::Triangle& triangle : second.triangles)
        first.triangles.push_back({triangle[0] + offset, triangle[1] + offset, triangle[2] + offset});
    return first;
}

Solid lathe(const std::vector<Vec2>& profile, int sides) {
    const int bands = int(profile.size()) - 1;
    const auto normalOf = [&](int band) {
        band = std::clamp(band, 0, bands - 1);
        return profileNormal(profile[band], profile[band + 1]);
    };
    Solid solid;
    for (int band = 0; band < bands; ++band) {
        const Vec3 normal = normalOf(band);
        // A smooth joint reuses the ring that the band below ended with, whose normals roundedOff
        // has blended; a sharp one gets a second ring at the same place. In a straight cylinder
        // each of the 3 bands starts its own, which makes 6 rings.
        if (band == 0 || dot(normal, normalOf(band - 1)) <= creaseLimit)
            addRing(solid, profile[band], normal, double(band) / bands, sides);
        const int upper = int(solid.vertices.size()), lower = upper - sides - 1;
        addRing(solid, profile[band + 1], roundedOff(normal, normalOf(band + 1)), (band + 1.0) / bands, sides);
        for (int side = 0; side < sides; ++side) {
            if (profile[band].x > 0)
                solid.triangles.push_back({lower + side, lower + side + 1, upper + side + 1});
            if (profile[band + 1].x > 0)
                solid.triangles.push_back({lower + side, upper + side + 1, upper + side});
        }
    }
    return solid;
}

Solid slab(std::vector<Vec2> outline, double thickness) {
    const Vec2 first = outline[1] - outline[0], second = outline[2] - outline[1];
    // The turn at the second corner decides, so an outline may run either way round. It has to be
    // convex, because addFace fills it as a fan from the first corner.
    if (first.x * second.y < first.y * second.x)
        std::ranges::reverse(outline);
    std::vector<Vec3> front, back;
    for (const Vec2 corner : outline) {
        front.push_back({corner.x, corner.y, thickness / 2});
        back.push_back({corner.x, corner.y, -thickness / 2});
    }
    Solid solid;
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        addFace(solid, {front[i], back[i], back[next], front[next]});
    }
    // This has to wait until here, since the loop above pairs front and back corners by index.
    std::ranges::reverse(back);
    addFace(solid, front);
    addFace(solid, back);
    return solid;
}

Solid box(double width, double height, double depth) {
    return block(width, height, depth).at(0, -height / 2, 0);
}

Solid block(double width, double height, double depth) {
    return slab({{-width / 2, 0}, {width / 2, 0}, {width / 2, height}, {-width / 2, height}}, depth);
}

Solid ball(double radiusX, double radiusY, double radiusZ) {
    const double size = std::max({radiusX, radiusY, radiusZ});
    const int bands = size < 0.07 ? 4 : size < 0.2 ? 5 : 8;
    return lathe(arc(-0.25, 0.25, bands), bands * 3 / 2 + 1).scaled(radiusX, radiusY, radiusZ);
}

Solid ball(double radius) {
    return ball(radius, radius, radius);
}

Solid cylinder(double bottomRadius, double topRadius, double height, int sides) {
    std::vector<Vec2> profile{{0, 0}, {bottomRadius, 0}, {topRadius, height}};
    // A cone already ends on the axis, and a repeated point would give a band without direction.
    if (topRadius > 0)
        profile.push_back({0, height});
    return lathe(profile, sides);
}

Solid dome(double radius, double height) {
    std::vector<Vec2> profile = arc(0, 0.25, 4);
    profile.insert(profile.begin(), {0, 0});
    return lathe(profile, 12).scaled(radius, height, radius);
}

Solid lump(double radius, int seed) {
    Solid solid = lathe(arc(-0.25, 0.25, 4), 7);
    for (Solid::Vertex& vertex : solid.vertices) {
        // Keyed by place, so that the doubled vertices of the seam and the poles move together.
        const Vec3 place = vertex.position * 7.3;
        const double bulge = noise(int(place.x) + 16 * int(place.y), int(place.z), seed);
        vertex.position = vertex.position * (radius * (0.88 + 0.24 * bulge));
    }
    // faceted comes last to replace the normals, which are still those of the smooth ball.
    return solid.turned(seed * 23, seed * 41, 0).faceted();
}

Solid rod(Vec3 from, Vec3 to, double fromRadius, double toRadius) {
    const Vec3 along = (to - from).unit();
    // The helper axis mustn't run along the rod, or the cross product would vanish, so rods close
    // to the z axis use x instead.
    const Vec3 across = cross(along, std::abs(along.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0}).unit();
    return cylinder(fromRadius, toRadius, (to - from).length(), fromRadius < 0.1 ? 6 : 8)
        .transformed({across, along, cross(across, along), from});
}

} // namespace Tavek::Sample
