/*
 * Turns a road into a single run of pixels around one edge. The edge's own pixels go to the middle
 * of a buffer; the road after it is then written upwards from there and the road before it
 * downwards, so the result is contiguous and in reading order without any moving. Both buffers are
 * reused, which is why a result lasts only until the next call.
 */
#include "display/labels/road_path_builder.h"

#include "gui/graphics/line_walker.h"
#include "gui/graphics/raster_support.h"

namespace tarnwick {
namespace {

constexpr int REACH_BEYOND_VIEW = 160;

}  // namespace

RoadPathBuilder::RoadPathBuilder(const Rect& visible, const COccupancyRaster& raster)
    : raster_(raster),
      reach_(visible.Grown(REACH_BEYOND_VIEW)),
      half_(std::max(reach_.Width(), reach_.Height()) + 1),
      buffer_(2 * half_),
      edge_pixels_(half_) {}

std::span<const Point> RoadPathBuilder::PixelsOf(const RoadEdgeCursor& cursor) {
  const LineWalker walker(cursor.From(), cursor.To(), reach_);
  const std::span<Point> pixels = edge_pixels_.Span().first(walker.Remaining());
  // The pixels are filled in from the back when the edge's end comes before its start, so that
  // index 0 is where the cursor starts.
  const bool reversed = IsBefore(cursor.To(), cursor.From());
  int position = reversed ? walker.Remaining() - 1 : 0;
  walker.ForEachPoint([&](int x, int y) {
    pixels[position] = {x, y};
    position += reversed ? -1 : 1;
  });
  return pixels;
}

std::span<const Point> RoadPathBuilder::Build(RoadEdgeCursor cursor) {
  const std::span<const Point> edge = PixelsOf(cursor);
  const auto is_free = [this](Point pixel) { return raster_.IsFree(pixel); };
  const auto first = std::ranges::find_if(edge, is_free);
  if (first == edge.end()) return {};
  // The reverse search yields the position just after the last free pixel. Occupied pixels between
  // the two ends stay in the path.
  const auto last = std::find_if(edge.rbegin(), edge.rend(), is_free).base();
  // The copy must precede Extend, which overwrites the edge's pixels through PixelsOf. Afterwards
  // only the iterators are compared.
  std::copy(first, last, buffer_.begin() + half_);

  int begin = half_;
  int end = half_ + static_cast<int>(last - first);
  // The road is followed only from an end that is free; otherwise the path would jump over the
  // pixels trimmed there.
  if (last == edge.end()) end = Extend(cursor, end, 1);
  cursor.TurnRound();
  // Extend works on a copy, so the cursor is still on the first edge when it turns round. Going
  // down, it returns the slot before the last pixel written, hence the + 1: three pixels end at
  // half_ - 3 and it returns half_ - 4.
  if (first == edge.begin()) begin = Extend(cursor, half_ - 1, -1) + 1;
  return buffer_.Span().subspan(begin, end - begin);
}

int RoadPathBuilder::Extend(RoadEdgeCursor cursor, int position, int step) {
  // Edges within one pixel add nothing, and a damaged map could chain them in a circle.
  for (int edges = 0; edges < CFeatureTable::MAX_COUNT; ++edges) {
    if (!PointInRect(cursor.To(), reach_) || !cursor.Advance()) break;
    // The first pixel is the joint.
    for (const Point pixel : PixelsOf(cursor).subspan(1)) {
      if (!raster_.IsFree(pixel)) return position;
      buffer_[position] = pixel;
      position += step;
    }
  }
  return position;
}

}  // namespace tarnwick
