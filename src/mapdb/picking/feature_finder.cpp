/*
 * Finds a feature near a point by searching with a growing radius, counted in pixels of the zoom
 * level. In each pass a CFeatureTester gives the map square whose leaves FindIn opens, and tests
 * the records of each tile in pixel coordinates. The first record within the radius ends the
 * search, so the result need not be the nearest one.
 */
#include "mapdb/picking/feature_finder.h"

#include <algorithm>

#include "mapdb/layers/visitors.h"

namespace tarnwick {
namespace {

// From `before` units ahead of the point to `after` units behind it, on both axes.
Rect SquareAround(Point point, int64_t before, int64_t after) {
  // The 64-bit operands keep the sums from overflowing before they are clamped.
  return {ClampToInt32(point.x - before), ClampToInt32(point.y - before),
          ClampToInt32(point.x + after), ClampToInt32(point.y + after)};
}

// Tests the records of tiles against one radius.
class CFeatureTester {
 public:
  // At zoom 3 and radius 2, x = 100 gives pixel 12, a pixel square from 10 to 15 and a map square
  // from 84 to 124.
  CFeatureTester(Point point, int zoom, int radius)
      : zoom_(zoom),
        radius_(radius),
        pixel_(ToPixel(point)),
        pixel_square_(SquareAround(pixel_, radius, radius + 1)),
        map_square_(SquareAround(point, int64_t{radius} << zoom, int64_t{radius + 1} << zoom)) {}

  const Rect& MapSquare() const { return map_square_; }

  // The feature of the first record within the radius.
  template <typename Table>
  std::optional<int32_t> Test(const Table& table) const {
    std::optional<int32_t> feature;
    ForEachRecord(table.GetGrid(), map_square_, [&](int record) {
      if (!feature && Reaches(table, record)) feature = table.FeatureOf(record);
    });
    return feature;
  }

 private:
  // The shift rounds down for negative coordinates too: at zoom 3, -1 goes to pixel -1 and not to
  // 0.
  Point ToPixel(Point point) const { return {point.x >> zoom_, point.y >> zoom_}; }

  bool Reaches(const CPointTable& table, int record) const {
    return PointDistance(pixel_, ToPixel(table.ReadPoint(record))) <= radius_;
  }
  bool Reaches(const CPolylineTable& table, int record) const {
    const SegmentEnds segment = table.ReadSegment(record);
    return ReachesEdge(ToPixel(segment.from), ToPixel(segment.to));
  }
  bool Reaches(const CAreaTable& table, int record) const {
    const Triangle stored = table.ReadTriangle(record);
    const Triangle drawn = {ToPixel(stored.p0), ToPixel(stored.p1), ToPixel(stored.p2)};
    // A large triangle can hold the point while its edges are all out of reach, so the inside is
    // tested as well.
    return PointInTriangleClosed(drawn, pixel_) || ReachesEdge(drawn.p0, drawn.p1) ||
           ReachesEdge(drawn.p1, drawn.p2) || ReachesEdge(drawn.p0, drawn.p2);
  }
  bool ReachesEdge(Point from, Point to) const {
    return ClipSegmentToRect(from, to, pixel_square_) &&
           PointSegmentDistance(pixel_, from, to) <= radius_;
  }

  // The constructor fills these in the order declared here: ToPixel reads zoom_, and pixel_square_
  // is built from pixel_.
  int zoom_;
  int radius_;
  Point pixel_;
  Rect pixel_square_;
  Rect map_square_;
};

}  // namespace

int32_t PointSegmentDistance(Point point, Point from, Point to) {
  const Point along = to - from;
  // Equal ends leave here, which keeps the division below from a zero length.
  if (from == to || Dot64(point - from, along) < 0) return PointDistance(point, from);
  if (Dot64(point - to, along) > 0) return PointDistance(point, to);
  // The cross product over the segment's length is the distance to its line. For the point (3, 4)
  // and the segment (0, 0) to (10, 0) it is 40, and the root of 1600 / 100 gives 4.
  const int64_t cross = Cross64(along, point - from);
  return static_cast<int32_t>(ISqrt64(cross * cross / Dot64(along, along)));
}

template <typename Table>
std::optional<FoundFeature> CFeatureFinder::FindIn(const CQuadNodeStore& nodes,
                                                   int max_radius) const {
  Table table;
  std::optional<FoundFeature> found;
  // With max_radius 10 the passes use 0, 1, 2, 4, 8 and 10. The lower bound of 1 gets the doubling
  // off 0, and a max_radius of 0 returns after the first pass, before the clamp.
  for (int radius = 0;; radius = std::clamp(2 * radius, 1, max_radius)) {
    const CFeatureTester tester(point_, zoom_, radius);
    nodes.ForEachLeaf(tester.MapSquare(), [&](const QuadLeaf& leaf) {
      table.Open(nodes.GetStore(), leaf.table);
      if (const auto feature = tester.Test(table)) found = {leaf.table, *feature};
      return !found;
    });
    if (found || radius >= max_radius) return found;
  }
}

std::optional<FoundFeature> CFeatureFinder::Find(const CQuadLayer& layer, int max_radius) const {
  const CQuadNodeStore& nodes = layer.GetNodeStore();
  if (layer.Kind() == LAYER_POINT) return FindIn<CPointTable>(nodes, max_radius);
  if (layer.Kind() == LAYER_POLYLINE) return FindIn<CPolylineTable>(nodes, max_radius);
  // Every remaining kind is read as an area table.
  return FindIn<CAreaTable>(nodes, max_radius);
}

}  // namespace tarnwick
