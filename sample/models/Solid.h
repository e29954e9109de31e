#pragma once

#include <array>
#include <vector>

#include "sample/Maths.h"

namespace Tavek::Sample {

/// A piece of a model. One unit is one map cell, y is up and the front faces +z.
struct Solid {
    struct Vertex {
        Vec3 position, normal;
        Vec2 uv;
    };
    /// Vertex numbers, counter-clockwise from outside.
    using Triangle = std::array<int, 3>;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    Solid transformed(const Transform& transform) const;
    Solid at(double x, double y, double z) const { return transformed(Transform::shift({x, y, z})); }
    Solid at(Vec3 place) const { return transformed(Transform::shift(place)); }
    Solid turned(double x, double y, double z) const { return transformed(Transform::turn({x, y, z})); }
    Solid scaled(double x, double y, double z) const { return transformed(Transform::scale({x, y, z})); }
    Solid mirrored() const { return scaled(-1, 1, 1); }
    /// The piece together with its mirror image across x = 0.
    Solid paired() const { return *this + mirrored(); }
    /// The piece repeated evenly around the y axis.
    Solid repeatedAround(int count) const;
    /// With flat faces in place of a rounded look.
    Solid faceted() const;

    friend Solid operator+(Solid first, const Solid& second);
};

/// A profile of (radius, height) points, from the bottom up, spun around the y axis.
Solid lathe(const std::vector<Vec2>& profile, int sides = 10);
/// A convex outline in the xy plane, given a thickness along z.
Solid slab(std::vector<Vec2> outline, double thickness);

/// Centred on the origin.
Solid box(double width, double height, double depth);
Solid ball(double radiusX, double radiusY, double radiusZ);
Solid ball(double radius);
/// Standing on the origin.
Solid block(double width, double height, double depth);
Solid cylinder(double bottomRadius, double topRadius, double height, int sides = 10);
Solid dome(double radius, double height);
/// An angular lump, for rocks and leaves; each seed gives another.
Solid lump(double radius, int seed);
/// A rod between two points, with a radius at each end.
Solid rod(Vec3 from, Vec3 to, double fromRadius, double toRadius);

} // namespace Tavek::Sample
