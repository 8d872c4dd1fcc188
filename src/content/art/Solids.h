#pragma once

#include <vector>

#include "content/art/Shape.h"

// The solids that every model is put together from. They are white. `sides` is the number of faces round a curve:
// lower it for what is small or numerous.
namespace stickworks {

/// A line of points in a plane.
using Outline = std::vector<Vector2>;

// Centred on the origin

Shape Box(const Vector3& size);
/// `steps` is the number of faces across each rounded edge.
Shape RoundedBox(const Vector3& size, float radius, int steps = 2);
Shape Sphere(float radius, int sides = 12);
/// Lies flat, round the y axis.
Shape Torus(float radius, float thickness, int sides = 24, int tubeSides = 6);
/// One face that looks up, with texture coordinates from 0 to 1 along x and z.
Shape Plane(const Vector2& size, int cells = 1);
Shape Disc(float radius, int sides = 24);
/// A closed outline in the xz plane, as one face that looks up.
Shape Decal(const Outline& outline);

// Standing on y = 0

Shape Cylinder(float radius, float height, float bevel = 0, int sides = 16);
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 16);
Shape Dome(float radius, int sides = 16);
/// A plate with round corners and softened edges.
Shape Slab(const Vector3& size, float cornerRadius, float bevel = 0.04f);
/// Spins a profile of (radius, height) points, from the bottom to the top, about the y axis. Gentle bends come out
/// smooth and sharp ones as edges. The texture coordinates run round it and along the profile.
Shape Lathe(const Outline& profile, int sides = 16);

// Where their points say

/// A bar with round ends, which reach one radius beyond the two points.
Shape Rod(const Vector3& from, const Vector3& to, float radius, int sides = 6);
/// A tube with round ends along a path.
Shape Sweep(const std::vector<Vector3>& path, float radius, int sides = 6);
/// A closed outline in the xy plane, given a depth that is centred on it.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);

// Outlines and paths

Outline RoundedRectangle(const Vector2& size, float cornerRadius, int steps = 4);
Outline Star(int points, float outerRadius, float innerRadius);
Outline Gear(int teeth, float outerRadius, float innerRadius);
/// Points on a circle, counter-clockwise from the x axis, with both ends.
Outline Arc(const Vector2& center, float radius, float fromDegrees, float toDegrees, int steps);
/// A path with its corners cut round.
std::vector<Vector3> Rounded(const std::vector<Vector3>& path, float radius, int steps = 3);

}  // namespace stickworks
