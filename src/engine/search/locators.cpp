/*
 * Reduces what a name search found to one node or point. Streets are read piece by piece, while
 * areas and points go from the first object to its first feature and then to the tile that holds
 * it. Where a middle is wanted, the code gathers real nodes or triangle centroids with their
 * bounding box and takes the one nearest to the middle of the box, so the result lies on the
 * street or in the area. An empty optional means that there was nothing to locate.
 */
#include "engine/search/locators.h"

#include <cstdlib>

#include "engine/search/street_pieces.h"
#include "foundation/containers/merge_sort.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

// More would hardly move the middle of an area.
constexpr int MAX_TRIANGLES = 333;

// The differences are taken in 64 bits, as those of two far coordinates can exceed int32_t.
int64_t ManhattanDistance(Point a, Point b) {
  return std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y);
}

// The index of the last of the points nearest to the middle of the box.
int NearestToMiddle(const CPairArray& points, const Rect& box) {
  const Point middle = {static_cast<int32_t>((int64_t{box.x0} + box.x1) >> 1),
                        static_cast<int32_t>((int64_t{box.y0} + box.y1) >> 1)};
  // Callers must pass at least one point, since index 0 is returned even for an empty array.
  int nearest = 0;
  for (int i = 1; i < points.Count(); ++i) {
    if (ManhattanDistance(points[i], middle) <= ManhattanDistance(points[nearest], middle))
      nearest = i;
  }
  return nearest;
}

std::optional<FeatureAddress> FirstFeature(const CMapDatabase& map, const CIntArray& objects,
                                           TileGroup group) {
  if (objects.IsEmpty()) return std::nullopt;
  const CIntArray features = map.GetAdminSection().ReadFeatures(objects[0]);
  if (features.IsEmpty()) return std::nullopt;
  return map.GetTileDirectory().Locate(group, features[0]);
}

}  // namespace

std::optional<int32_t> CCrossingFinder::Find(const CMapDatabase& map, const CIntArray& street_a,
                                             const CIntArray& street_b) {
  // Swaps the streets so that the one with fewer objects is expanded into rings and sorted. The
  // segment returned then comes from the other street.
  if (street_a.Count() > street_b.Count()) return Find(map, street_b, street_a);

  CIntArray touching_a;  // every signed segment that starts at a node of the street
  for (const int32_t object : street_a) {
    for (const int32_t id : StreetSegmentIds(map, object)) {
      touching_a.Append(id);
      // The ring adds the segments of other roads at the node, so a segment of the second street
      // is found even though the two streets share no segment.
      touching_a.AppendAll(map.GetRoadNetwork().NodeRing(id).Span());
    }
  }
  // The binary search below needs sorted ids.
  SortIntArray(touching_a);
  for (const int32_t object : street_b) {
    for (const int32_t id : StreetSegmentIds(map, object)) {
      // First in the order of street_b's objects and their segments, not by position on the map.
      if (std::ranges::binary_search(touching_a, id)) return id;
    }
  }
  return std::nullopt;
}

std::optional<int32_t> CStreetCentreLocator::Locate(const CMapDatabase& map,
                                                    const CIntArray& street) {
  if (street.IsEmpty()) return std::nullopt;
  CPairArray ends;
  CIntArray segments;
  Rect box = EMPTY_BOUNDS;
  for (StreetPieceCursor piece(map, street[0]); piece.Next();) {
    const auto [from, to] = piece.Ends();
    box = RectUnion(box, RectAround(from, to));
    // The two arrays grow in step, so an index into ends also picks the signed segment that starts
    // at that point: the segment itself for from, its negative for to.
    ends.Append(from);
    segments.Append(piece.Record().segment);
    ends.Append(to);
    segments.Append(-piece.Record().segment);
  }
  // An object without pieces leaves the arrays empty, which NearestToMiddle cannot take.
  if (ends.IsEmpty()) return std::nullopt;
  return segments[NearestToMiddle(ends, box)];
}

std::optional<Point> LocateAreaFeature(const CMapDatabase& map, StoreAddress table,
                                       int32_t feature) {
  CAreaTable tile;
  tile.Open(map.GetStore(), table);
  const ItemExtent corners = tile.GetGeometry().Extent(feature);

  CPairArray centroids;
  Rect box = EMPTY_BOUNDS;
  // Three corners make a triangle and a remainder is ignored: 7 corners give 2 triangles.
  for (int i = 0; i < std::min(corners.length / 3, MAX_TRIANGLES); ++i) {
    const auto [a, b, c] = tile.ReadTriangle(corners.start + 3 * i);
    box = RectUnion(RectUnion(box, RectAround(a, b)), c);
    // A centroid lies inside its triangle and so inside the feature, while the middle of the box
    // may fall outside a curved or hollow shape. Corners (0,0), (9,0) and (0,9) give (3,3). The
    // sums are 64-bit because three coordinates may overflow int32_t.
    centroids.Append({static_cast<int32_t>((int64_t{a.x} + b.x + c.x) / 3),
                      static_cast<int32_t>((int64_t{a.y} + b.y + c.y) / 3)});
  }
  if (centroids.IsEmpty()) return std::nullopt;
  return centroids[NearestToMiddle(centroids, box)];
}

std::optional<Point> LocateAreaObject(const CMapDatabase& map, const CIntArray& objects) {
  const std::optional<FeatureAddress> area = FirstFeature(map, objects, AREA_TILES);
  if (!area) return std::nullopt;
  return LocateAreaFeature(map, area->table, area->index);
}

std::optional<Point> LocatePointObject(const CMapDatabase& map, const CIntArray& objects) {
  const std::optional<FeatureAddress> point = FirstFeature(map, objects, POINT_TILES);
  if (!point) return std::nullopt;
  CPointTable tile;
  tile.Open(map.GetStore(), point->table);
  return tile.ReadPoint(point->index);
}

std::optional<AreaBounds> ReadObjectBounds(const CMapDatabase& map, const CIntArray& objects) {
  if (objects.IsEmpty()) return std::nullopt;
  const CAdminAreaSection& section = map.GetAdminSection();
  const int32_t area_id = section.ReadIndexRecord(objects[0]).area_id;
  const int32_t index = section.GetAreaTable().FindById(area_id);
  // The index may name an area that the map lacks, and then there are no bounds to give.
  if (index == NO_AREA) return std::nullopt;
  return AreaBounds{area_id, section.GetAreaTable().ReadArea(index).bounds};
}

}  // namespace tarnwick
