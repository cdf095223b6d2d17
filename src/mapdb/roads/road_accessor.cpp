/*
 * Joins the stored pieces of a segment's shape into one point list and computes places along it. A
 * signed id goes to the tile directory for its pieces and to the road network for its attributes;
 * OpenPiece then makes the shared tile the right one before a piece is read. So each index it
 * returns holds only until the next call.
 */
#include "mapdb/roads/road_accessor.h"

#include "foundation/core/math.h"
#include "mapdb/map_database.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

int32_t NotBelowZero(int64_t value) { return std::max(ClampToInt32(value), 0); }

}  // namespace

// The two early returns also cover a length of zero, so the division never sees it. From x 100 to
// x 40 with length 50, distance 20 gives 100 + 20 * -60 / 50 = 76.
Point PointAlong(Point from, Point to, int64_t length, int64_t distance) {
  if (distance <= 0) return from;
  if (distance >= length) return to;
  const auto advance = [&](int32_t start, int32_t end) {
    return static_cast<int32_t>(start + distance * (int64_t{end} - start) / length);
  };
  return {advance(from.x, to.x), advance(from.y, to.y)};
}

void RoadAccessor::SetMap(const ObjectRef<CMapDatabase>& map) {
  map_ = map;
  // A fresh table, because OpenPiece compares only addresses and could take a tile of the previous
  // map for one of this map.
  tile_ = MakeRef<CPolylineTable>();
}

SegmentAttributes RoadAccessor::ReadSegment(int32_t id) const {
  return map_->GetRoadNetwork().ReadSegment(id);
}

int32_t RoadAccessor::OpenPiece(int32_t piece) {
  const FeatureAddress address = map_->GetTileDirectory().Locate(ROAD_TILES, piece);
  if (!tile_->IsOpen() || tile_->Address() != address.table) {
    tile_->Open(map_->GetStore(), address.table);
  }
  return address.index;
}

CPairArray RoadAccessor::GetSegmentPoints(int32_t id) {
  CPairArray points;
  for (const int32_t piece : map_->GetTileDirectory().GetPieces(id)) {
    CPairArray polyline = tile_->ReadPolyline(OpenPiece(piece));
    if (points.IsEmpty()) {
      points = std::move(polyline);
    } else {
      points.AppendAll(polyline.Span().subspan(1));  // consecutive pieces share a point
    }
  }
  // Reversed only after joining, since the shared points are dropped in stored order.
  if (id < 0) ReversePointList(points);
  return points;
}

SegmentDetails RoadAccessor::GetSegmentDetails(int32_t id) {
  const SegmentAttributes attributes = ReadSegment(id);
  SegmentDetails details;
  details.length = attributes.Length();
  details.ramp = attributes.Ramp();
  details.form = attributes.Form();
  details.importance = RoadClassImportance(attributes.RoadClass());
  // Names come from the first piece alone.
  const int32_t piece = map_->GetTileDirectory().GetFirstPiece(id);
  if (piece != NO_PIECE) {
    const PolylineRecord record = tile_->ReadRecord(OpenPiece(piece));
    details.name = tile_->Text(record.name);
    details.second_name = tile_->Text(record.second_name);
  }
  return details;
}

int RoadAccessor::ClassImportance(int32_t id) const {
  return RoadClassImportance(ReadSegment(id).RoadClass());
}

RoadLocation RoadAccessor::PositionAtDistance(int32_t id, int32_t distance) {
  RoadLocation location;
  location.segment = id;
  location.distance = std::min(distance, ReadSegment(id).Length());
  const CPairArray points = GetSegmentPoints(id);
  // The walk uses the distance as given, while the reported one is capped by the recorded length.
  // With edges of 30 and 50, distance 45 ends on edge 1, 15 along it.
  int64_t left = distance;
  for (int i = 0; i + 1 < points.Count(); ++i) {
    const int32_t length = PointDistance(points[i], points[i + 1]);
    location.shape_index = i;
    location.point = PointAlong(points[i], points[i + 1], length, left);
    if (left <= length) break;
    left -= length;
  }
  return location;
}

RoadLocation RoadAccessor::ReversePosition(const RoadLocation& location) {
  // With 5 points the last edge is 3, so edge 1 becomes edge 2. Without a shape this is -2, which
  // NotBelowZero lifts to 0.
  const int64_t last_edge = GetSegmentPoints(location.segment).Count() - 2;
  const int64_t length = ReadSegment(location.segment).Length();
  return {-location.segment, NotBelowZero(last_edge - location.shape_index), location.point,
          NotBelowZero(length - location.distance)};
}

int32_t RoadAccessor::RingMemberNotAbove(int32_t id) const {
  const CRoadNetwork& network = map_->GetRoadNetwork();
  int32_t found = id;
  network.WalkRing(id, network.NextAroundNode(id), [&](int32_t member, const SegmentRecord&) {
    // Only the first smaller member counts. In the ring -7, 2, 5 both 2 and 5 give -7, and -7
    // gives itself.
    if (found == id && member < id) found = member;
  });
  return found;
}

NetworkPosition RoadAccessor::OtherForm(const NetworkPosition& position) {
  NetworkPosition other = position;
  if (position.at_node) {
    other.location = ReversePosition(position.location);
  } else {
    other.location.segment = RingMemberNotAbove(position.location.segment);
  }
  return other;
}

}  // namespace tarnwick
