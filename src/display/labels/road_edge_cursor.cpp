/*
 * Steps along a road from edge to edge for as long as a text could run on in the same orientation.
 * Within a polyline it moves by record; at the end it goes to the next piece of the same segment,
 * or else round the road node to a segment of the same name. Each candidate has to pass TryEdge,
 * the one place where a step moves the cursor. The walk stays within the tile at which the table
 * is open.
 */
#include "display/labels/road_edge_cursor.h"

#include <cstdlib>

#include "gui/graphics/glyph_font.h"
#include "mapdb/places/tile_directory.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

// The piece of a segment at its first point, or at its last for a negative id.
int32_t PieceAtStart(const CTileDirectory& tiles, int32_t id) {
  if (id > 0) return tiles.GetFirstPiece(id);
  const CIntArray pieces = tiles.GetPieces(id);
  return pieces.IsEmpty() ? NO_PIECE : pieces.Last();
}

int32_t PieceBefore(const CTileDirectory& tiles, int32_t segment, int32_t piece) {
  // Settles the common case without listing all the pieces.
  if (tiles.GetFirstPiece(segment) == piece) return NO_PIECE;
  const CIntArray pieces = tiles.GetPieces(segment);
  const int position = pieces.IndexOf(piece);
  return position > 0 ? pieces[position - 1] : NO_PIECE;
}

}  // namespace

RoadEdgeCursor::RoadEdgeCursor(const CMapDatabase& map, const CPolylineTable& table,
                               const Viewport& view, int polyline, int record)
    : map_(map), table_(table), view_(view) {
  const SegmentEnds ends = table.ReadSegment(record);
  const SegmentEnds pixels = {view.ToPixel(ends.from), view.ToPixel(ends.to)};
  // Takes the edge in the sense in which text on it does not run leftwards. If dx is negative
  // along the edge, it is positive the other way, so the reverse has an orientation.
  const std::optional<int> along = OrientationOf(ends, pixels, /*along=*/true);
  if (along) {
    edge_ = {polyline, record, /*forward=*/true, pixels.from, pixels.to};
    orientation_ = *along;
  } else {
    edge_ = {polyline, record, /*forward=*/false, pixels.to, pixels.from};
    orientation_ = OrientationOf(ends, pixels, /*along=*/false).value_or(TEXT_HORIZONTAL);
  }
}

std::optional<int> RoadEdgeCursor::OrientationOf(const SegmentEnds& ends, const SegmentEnds& pixels,
                                                 bool along) const {
  auto [from, to] = pixels;
  // A short edge can shrink to one pixel, which has no direction; the rotated map points, not yet
  // scaled down, still give one.
  if (from == to) {
    from = view_.rotation.Rotate(ends.from);
    to = view_.rotation.Rotate(ends.to);
  }
  if (!along) std::swap(from, to);
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  if (dx < 0) return std::nullopt;
  // Up to 45 degrees counts as horizontal: (10, -10) is horizontal, (10, -11) runs upwards.
  if (std::abs(dy) <= dx) return TEXT_HORIZONTAL;
  return dy > 0 ? TEXT_DOWNWARDS : TEXT_UPWARDS;
}

// The next step leaves from the other end of the current edge. Flipping `with_text_` together with
// `forward` keeps the orientation measured in the reading direction, though the cursor now moves
// against it.
void RoadEdgeCursor::TurnRound() {
  std::swap(edge_.from, edge_.to);
  edge_.forward = !edge_.forward;
  with_text_ = !with_text_;
}

bool RoadEdgeCursor::Advance() {
  const ItemExtent points = table_.GetGeometry().Extent(edge_.polyline);
  const int record = edge_.record + (edge_.forward ? 1 : -1);
  // Edge r joins points r and r + 1, so four points from 10 on give the edges 10 to 12, and record
  // 13 is already beyond.
  if (record < points.start || record + 1 >= points.start + points.length) {
    return AdvanceBeyondPolyline();
  }
  return TryEdge(edge_.polyline, record, edge_.forward);
}

bool RoadEdgeCursor::TryEdge(int polyline, int record, bool forward) {
  const SegmentEnds ends = table_.ReadSegment(record);
  const SegmentEnds pixels = {view_.ToPixel(ends.from), view_.ToPixel(ends.to)};
  const Point from = forward ? pixels.from : pixels.to;
  // The new edge must start at the very pixel where the last one ended and keep the orientation.
  // On failure the cursor stays where it was, so another candidate can be tried.
  if (from != edge_.to || OrientationOf(ends, pixels, forward == with_text_) != orientation_) {
    return false;
  }
  edge_ = {polyline, record, forward, from, forward ? pixels.to : pixels.from};
  return true;
}

bool RoadEdgeCursor::TryPolyline(int polyline, bool forward) {
  const ItemExtent points = table_.GetGeometry().Extent(polyline);
  // Going backwards, a polyline is entered at its last edge, which starts at the last point but
  // one.
  return TryEdge(polyline, forward ? points.start : points.start + points.length - 2, forward);
}

bool RoadEdgeCursor::AdvanceBeyondPolyline() {
  const PolylineRecord road = table_.ReadRecord(edge_.polyline);
  if (road.segment <= 0) return false;
  const CTileDirectory& tiles = map_.GetTileDirectory();
  const TileRange tile = tiles.ReadRange(ROAD_TILES, table_.Tag());
  CheckData(edge_.polyline < tile.count);
  // Pieces are numbered through the directory, polylines within their tile; the tile's first
  // number converts between the two.
  const int32_t piece = tile.first + edge_.polyline;
  const int32_t next =
      edge_.forward ? tiles.GetNextPiece(piece) : PieceBefore(tiles, road.segment, piece);
  // Where the segment itself goes on, other roads at the node are not considered, even if this
  // step fails.
  if (next != NO_PIECE) return tile.Holds(next) && TryPolyline(next - tile.first, edge_.forward);

  const CRoadNetwork& network = map_.GetRoadNetwork();
  // The segment as it leaves the node just reached: after following segment 7 forwards that is -7.
  const int32_t way_back = edge_.forward ? -road.segment : road.segment;
  bool found = false;
  network.WalkRing(way_back, network.NextAroundNode(way_back), [&](int32_t id, const auto&) {
    // The first match wins. It has already moved the cursor, so later segments must not be tried
    // from the new position.
    if (found) return;
    const int32_t onward = PieceAtStart(tiles, id);
    // TryPolyline comes last because it moves the cursor when it succeeds.
    found = tile.Holds(onward) && table_.ReadRecord(onward - tile.first).name == road.name &&
            TryPolyline(onward - tile.first, id > 0);
  });
  return found;
}

}  // namespace tarnwick
