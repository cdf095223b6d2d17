// The plane on which the country is laid out: metres, x east and y north of the city.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "mapsource/map_source.h"

namespace tarnwick::sample {

inline constexpr double FULL_TURN = 2 * std::numbers::pi;

struct Vec {
  double x = 0;
  double y = 0;
};

using Line = std::vector<Vec>;

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double Length(Vec a) { return std::sqrt(Dot(a, a)); }
inline Vec Unit(Vec a) { return a * (1 / Length(a)); }
inline Vec LeftOf(Vec a) { return {-a.y, a.x}; }
inline double Heading(Vec a) { return std::atan2(a.y, a.x); }
inline Vec Toward(double heading) { return {std::cos(heading), std::sin(heading)}; }

double DistanceToEdge(Vec p, Vec a, Vec b);
bool EdgesCross(Vec a, Vec b, Vec c, Vec d);

// The curve that leaves `a` and reaches `b` in these unit directions, in steps of about `step`.
Line Curve(Vec a, Vec leaving, Vec b, Vec arriving, double step);
// The line with its corners cut off and its ends kept.
Line Rounded(const Line& line);

// Bends the whole plane gently on its way to degrees, which takes the ruler out of every line
// without changing what touches what.
LonLat ToDegrees(Vec p);
std::vector<LonLat> ToDegrees(const Line& line);

}  // namespace tarnwick::sample
