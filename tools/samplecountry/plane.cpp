/*
 * Works out the geometry that streets are laid with and turns the result into degrees. The
 * functions keep no state, and lengths and angles are taken on the plane, before ToDegrees bends
 * it.
 */
#include "samplecountry/plane.h"

#include <algorithm>

#include "samplecountry/chance.h"

namespace tarnwick::sample {

// Projects `p` onto the edge and stops at its ends. `a` and `b` must differ, as the squared length
// of the edge is the divisor.
double DistanceToEdge(Vec p, Vec a, Vec b) {
  const double along = std::clamp(Dot(p - a, b - a) / Dot(b - a, b - a), 0.0, 1.0);
  return Length(p - (a + (b - a) * along));
}

// Each edge must have the other's ends strictly on opposite sides, so edges that only share an end
// do not cross.
bool EdgesCross(Vec a, Vec b, Vec c, Vec d) {
  return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 &&
         Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

// A cubic Bézier curve with its inner control points a third of the distance from the ends. 500
// metres at a step of 52 give 10 steps and 11 points.
Line Curve(Vec a, Vec leaving, Vec b, Vec arriving, double step) {
  const double length = Length(b - a);
  const Vec after_a = a + leaving * (length / 3);
  const Vec before_b = b - arriving * (length / 3);
  // A length is never negative, so adding a half and cutting off rounds to the nearest count.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  const int steps = std::max(1, static_cast<int>(length / step + 0.5));
  Line line;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double u = 1 - t;
    line.push_back(a * (u * u * u) + after_a * (3 * u * u * t) + before_b * (3 * u * t * t) +
                   b * (t * t * t));
  }
  return line;
}

Line Rounded(const Line& line) {
  Line rounded = {line.front()};
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    rounded.push_back(line[i] * 0.75 + line[i - 1] * 0.25);
    rounded.push_back(line[i] * 0.75 + line[i + 1] * 0.25);
  }
  rounded.push_back(line.back());
  return rounded;
}

LonLat ToDegrees(Vec p) {
  constexpr LonLat CITY = {2.9, 46.4};
  constexpr double METRES_PER_DEGREE = 111160;
  constexpr double STEPS_PER_DEGREE = 1e7;

  const auto shift = [&](int seed) {
    return 2100 * Noise(p, 12500, seed) + 560 * Noise(p, 4300, seed + 1) +
           70 * Noise(p, 1300, seed + 2);
  };
  const Vec bent = p + Vec{shift(100), shift(200)};
  const double lat = CITY.lat + bent.y / METRES_PER_DEGREE;
  // A degree of longitude shrinks with the cosine of the latitude, so `lat` has to come first.
  const double lon = CITY.lon + bent.x / (METRES_PER_DEGREE * std::cos(lat * FULL_TURN / 360));
  return {std::round(lon * STEPS_PER_DEGREE) / STEPS_PER_DEGREE,
          std::round(lat * STEPS_PER_DEGREE) / STEPS_PER_DEGREE};
}

std::vector<LonLat> ToDegrees(const Line& line) {
  std::vector<LonLat> points;
  points.reserve(line.size());
  for (const Vec p : line) points.push_back(ToDegrees(p));
  return points;
}

}  // namespace tarnwick::sample
