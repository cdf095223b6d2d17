/*
 * Samples a field on a grid, links the places where its sign changes into closed rings, and sorts
 * these into outlines and holes by their direction. TraceRings finds the rings, SignedArea tells
 * size and kind, and Encloses finds the outline that a hole belongs to.
 */
#include "samplecountry/contours.h"

#include <algorithm>
#include <map>

namespace tarnwick::sample {
namespace {

// Marching squares. Rings keep the positive side on their left, so outlines run counter-clockwise.
std::vector<Line> TraceRings(const std::function<double(Vec)>& field, Vec low, Vec high,
                             double step) {
  // The extra samples leave a margin: 100 m at a step of 25 give 9 samples, from -50 to 150, and
  // the outermost are not taken from the field.
  const int width = static_cast<int>((high.x - low.x) / step) + 5;
  const int height = static_cast<int>((high.y - low.y) / step) + 5;
  const auto position = [&](int i) {
    const int row = i / width;
    return low + Vec{i % width - 2.0, row - 2.0} * step;
  };
  std::vector<double> values(width * height, -step);  // the rim stays negative and closes all rings
  for (int y = 1; y < height - 1; ++y) {
    for (int i = y * width + 1; i < (y + 1) * width - 1; ++i) values[i] = field(position(i));
  }

  using Crossing = std::pair<int, int>;  // the sample inside and its neighbour outside
  std::map<Crossing, Crossing> following;
  for (int i = 0; i + width + 1 < width * height; ++i) {
    const int corners[] = {i, i + 1, i + 1 + width, i + width};
    const auto inside = [&](int k) { return values[corners[k % 4]] > 0; };
    for (int k = 0; k < 4; ++k) {
      // Going round the cell, one segment cuts off each run of outside corners. Where two opposite
      // corners are inside, each outside one gets its own segment, so the inside stays joined.
      if (!inside(k) || inside(k + 1)) continue;
      int last = k + 1;
      while (!inside(last + 1)) ++last;
      following[{corners[k], corners[(k + 1) % 4]}] = {corners[(last + 1) % 4], corners[last % 4]};
    }
  }

  std::vector<Line> rings;
  while (!following.empty()) {
    Line& ring = rings.emplace_back();
    for (auto at = following.begin(); at != following.end();) {
      const auto [in, out] = at->first;
      // Values of 30 and -10 put the point 0.75 of the way out; the clamp keeps points off the
      // samples, where several could coincide.
      const double share = std::clamp(values[in] / (values[in] - values[out]), 0.01, 0.99);
      ring.push_back(position(in) + (position(out) - position(in)) * share);
      const Crossing next = at->second;
      // Erasing before the lookup ends the ring: its last crossing points back to the first, which
      // is gone by then.
      following.erase(at);
      at = following.find(next);
    }
  }
  return rings;
}

// Positive for a counter-clockwise ring.
double SignedArea(const Line& ring) {
  double twice = 0;
  for (size_t i = 2; i < ring.size(); ++i) twice += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
  return twice / 2;
}

bool Encloses(const Line& ring, Vec p) {
  bool inside = false;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec a = ring[i];
    const Vec b = ring[(i + 1) % ring.size()];
    // Counts the edges to the right of p; treating a y equal to p.y as not above makes a corner
    // shared by two edges count properly.
    if ((a.y > p.y) != (b.y > p.y) && (Cross(b - a, p - a) > 0) == (b.y > a.y)) inside = !inside;
  }
  return inside;
}

}  // namespace

std::vector<SourcePolygon> TraceContours(const std::function<double(Vec)>& field, Vec low, Vec high,
                                         double step) {
  std::vector<Line> rings = TraceRings(field, low, high, step);
  std::erase_if(rings,
                [&](const Line& ring) { return std::abs(SignedArea(ring)) < 3 * step * step; });
  // Smallest first, so that a hole goes to the innermost outline around it.
  std::ranges::stable_sort(rings, {}, [](const Line& ring) { return std::abs(SignedArea(ring)); });

  std::vector<SourcePolygon> polygons;
  std::vector<Line> holes;
  for (const Line& ring : rings) {
    if (SignedArea(ring) < 0) {
      holes.push_back(ring);
      continue;
    }
    SourcePolygon& polygon = polygons.emplace_back(1, ToDegrees(ring));
    std::erase_if(holes, [&](const Line& hole) {
      if (!Encloses(ring, hole[0])) return false;
      polygon.push_back(ToDegrees(hole));
      return true;
    });
  }
  return polygons;
}

}  // namespace tarnwick::sample
