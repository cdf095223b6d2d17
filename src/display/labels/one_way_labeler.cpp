/*
 * Puts a small arrow, two-way sign or closed sign on the middle of each road edge that is long
 * enough on the screen. An edge is clipped, its direction is rounded to an eighth of a turn, and
 * the travel code of its segment picks the picture. The picture is drawn only where the raster is
 * free, and its box is then reserved against later labels.
 */
#include "display/labels/one_way_labeler.h"

#include <array>
#include <cstdlib>

#include "display/drawing/bit_rows.h"
#include "mapdb/roads/road_network.h"

namespace tarnwick {
namespace {

constexpr int DIRECTION_COUNT = 8;
constexpr int HALF_TURN = DIRECTION_COUNT / 2;
// Across plus down, in pixels.
constexpr int SHORTEST_EDGE = 15;
constexpr Colour SYMBOL_COLOUR = PackRgb565(133, 15, 15);

// The rows of a square picture.
using Symbol = std::span<const uint16_t>;
constexpr int ARROW_SIZE = 5;
constexpr int SIGN_SIZE = 7;

constexpr uint16_t ARROWS[DIRECTION_COUNT][ARROW_SIZE] = {
    {0x4000, 0x6000, 0x7000, 0x6000, 0x4000}, {0x1000, 0x3000, 0x7000, 0xF000, 0x0000},
    {0x0000, 0xF800, 0x7000, 0x2000, 0x0000}, {0x4000, 0x6000, 0x7000, 0x7800, 0x0000},
    {0x1000, 0x3000, 0x7000, 0x3000, 0x1000}, {0x0000, 0x7800, 0x7000, 0x6000, 0x4000},
    {0x0000, 0x2000, 0x7000, 0xF800, 0x0000}, {0x0000, 0xF000, 0x7000, 0x3000, 0x1000},
};
constexpr uint16_t TWO_WAY_SIGNS[HALF_TURN][SIGN_SIZE] = {
    {0x0000, 0x2800, 0x6C00, 0xEE00, 0x6C00, 0x2800, 0x0000},
    {0x0000, 0x7800, 0x7400, 0x6C00, 0x5C00, 0x3C00, 0x0000},
    {0x1000, 0x3800, 0x7C00, 0x0000, 0x7C00, 0x3800, 0x1000},
    {0x0000, 0x3C00, 0x5C00, 0x6C00, 0x7400, 0x7800, 0x0000},
};
constexpr uint16_t CLOSED_SIGN[SIGN_SIZE] = {0x3800, 0x7C00, 0xC600, 0xC600,
                                             0xC600, 0x7C00, 0x3800};

// Against the edge means the arrow half a turn further: direction 6 gives (6 + 4) % 8 = 2, so an
// upward edge gets a downward arrow. A two-way sign looks the same from both ends, so four
// pictures do for eight directions.
Symbol SymbolFor(TravelCode travel, int direction) {
  switch (travel) {
    case TRAVEL_ONLY_ALONG: return ARROWS[direction];
    case TRAVEL_ONLY_AGAINST: return ARROWS[(direction + HALF_TURN) % DIRECTION_COUNT];
    case TRAVEL_CLOSED: return CLOSED_SIGN;
    case TRAVEL_BOTH_WAYS: break;
  }
  return TWO_WAY_SIGNS[direction % HALF_TURN];
}

// Over a halo: the symbol grown by a pixel in all eight directions.
void DrawSymbol(CCanvas& canvas, Symbol symbol, Point at) {
  const auto size = static_cast<int>(symbol.size());
  std::array<uint16_t, SIGN_SIZE + 2> halo = {};
  for (int y = 0; y < size; ++y) {
    // Together the shifts and the three rows spread each pixel over a 3 x 3 square to its right
    // and below. Drawing the halo one pixel up and to the left centres that square on the pixel
    // again.
    const auto wider = static_cast<uint16_t>(symbol[y] | symbol[y] >> 1 | symbol[y] >> 2);
    for (int row = y; row <= y + 2; ++row) halo[row] |= wider;
  }
  DrawBitRows(canvas, halo, at - Point{1, 1}, size + 2, 0, RGB565_WHITE);
  DrawBitRows(canvas, symbol, at, size, 0, SYMBOL_COLOUR);
}

}  // namespace

int CompassDirection(Point vector) {
  const int64_t across = std::abs(vector.x);
  const int64_t down = std::abs(vector.y);
  const int64_t longer = std::max(across, down);
  // Within 22.5 degrees of an axis the sum is below the longer part times the root of 2.
  const bool near_axis = (across + down) * (across + down) < 2 * longer * longer;
  // Worked out for the quarter right and down, then mirrored: (-10, -10) starts as 1, becomes 3
  // for the negative x and 5 for the negative y.
  int direction = !near_axis ? 1 : down < across ? 0 : 2;
  if (vector.x < 0) direction = HALF_TURN - direction;
  return vector.y < 0 ? (DIRECTION_COUNT - direction) % DIRECTION_COUNT : direction;
}

void COneWayLabeler::Draw() {
  if (style_.IsDrawn() && style_.name.FontIndex() >= 0) VisitAll(table_);
}

void COneWayLabeler::LabelRecord(int record) {
  const std::optional<SegmentEnds> edge = VisiblePart(table_.ReadSegment(record));
  if (!edge) return;
  const Point vector = edge->to - edge->from;
  // Measured after clipping, so an edge of which only a short end is visible gets no symbol.
  if (std::abs(vector.x) + std::abs(vector.y) < SHORTEST_EDGE) return;
  const int32_t segment = table_.ReadRecord(table_.FeatureOf(record)).segment;
  if (segment == 0) return;

  const TravelCode travel =
      arrow_mode_ ? scene_.map.GetRoadNetwork().ReadSegment(segment).Travel() : TRAVEL_BOTH_WAYS;
  const Symbol symbol = SymbolFor(travel, CompassDirection(vector));
  const auto size = static_cast<int>(symbol.size());
  // The middle of the visible part, not of the whole edge.
  const Point middle = RectAround(edge->from, edge->to).Centre();
  const Rect box = Rect::FromSize(middle.x - size / 2, middle.y - size / 2, size, size);
  // Tested without the spacing that names and icons keep, so symbols may stand closer to other
  // labels.
  if (!scene_.raster.IsRectFree(box)) return;
  DrawSymbol(scene_.canvas, symbol, box.TopLeft());
  scene_.raster.MarkRect(box);
}

}  // namespace tarnwick
