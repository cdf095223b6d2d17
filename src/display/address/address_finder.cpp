#include "display/address/address_finder.h"

#include "engine/geometry/shape.h"
#include "engine/search/area_tree.h"
#include "foundation/core/text.h"
#include "foundation/locale/coordinate_text.h"
#include "mapdb/layers/feature_table.h"
#include "mapdb/places/admin_area_section.h"

namespace tarnwick {
namespace {

constexpr int NO_NUMBER = -1;

struct ShapeProjection {
  Point nearest;
  bool on_left = false;
  int64_t along = 0;
  int64_t total = 0;
};

ShapeProjection ProjectOntoPolyline(Point point, const CPairArray& shape) {
  ShapeProjection best;
  for (int i = 0; i + 1 < shape.Count(); ++i) {
    const Point nearest = ProjectOntoPiece(point, shape[i], shape[i + 1]);
    if (i == 0 || PointDistance(point, nearest) < PointDistance(point, best.nearest)) {
      best.nearest = nearest;
      best.on_left = Cross64(shape[i + 1] - shape[i], point - shape[i]) < 0;
      best.along = best.total + PointDistance(shape[i], point);
    }
    best.total += PointDistance(shape[i], shape[i + 1]);
  }
  return best;
}

// All the digits of the text, up to a value of six figures.
int ParseHouseNumber(const String& text) {
  constexpr int ENOUGH = 100'000;
  int number = NO_NUMBER;
  for (const char character : text) {
    if (IsDecimalDigit(character) && number < ENOUGH)
      number = std::max(number, 0) * 10 + DigitValue(character);
  }
  return number;
}

int NumberCount(const RoadSide& side) {
  return !side.first_number.IsEmpty() + !side.last_number.IsEmpty();
}

// The point's own side, unless the other has a whole range and it has not, or it has no number at
// all.
const RoadSide& NumberedSide(const RoadSide& own, const RoadSide& other) {
  return NumberCount(own) == 2 || (NumberCount(own) == 1 && NumberCount(other) < 2) ? own : other;
}

}  // namespace

String InterpolateHouseNumber(const String& first, const String& last, int64_t along,
                              int64_t total) {
  const bool ascending = ParseHouseNumber(first) < ParseHouseNumber(last);
  const String& low_text = ascending ? first : last;
  const String& high_text = ascending ? last : first;
  const int low = ParseHouseNumber(low_text);
  const int high = ParseHouseNumber(high_text);
  if (low == NO_NUMBER) return high_text;
  if (low == high || total == 0) return low_text;

  const int64_t product =
      (high - low) * std::clamp<int64_t>(ascending ? along : total - along, 0, total);
  const int64_t rest = product % total;
  const auto steps = static_cast<int>(product / total + (rest != 0 && rest >= total >> 1));
  const bool other_parity = (high - low) % 2 == 0 && steps % 2 != 0;
  const int number = std::clamp((low + steps) ^ other_parity, low, high);
  if (number == low) return low_text;
  return number == high ? high_text : StrFromInt(number);
}

AddressParts CAddressFinder::FindAddress(StoreAddress tile, int32_t feature, Point point) const {
  CPolylineTable table;
  table.Open(map_->GetStore(), tile);
  const PolylineAttributes road = table.ReadAttributes(feature);
  const ShapeProjection at = ProjectOntoPolyline(point, table.ReadPolyline(feature));

  // A road with a place only on its right is all right side. Any other keeps the point's side, and
  // a side without a place lies in none: it may be the side of a border road that lies abroad.
  const bool right_only = road.left.area_id == NO_AREA_ID && road.right.area_id != NO_AREA_ID;
  const bool on_left = at.on_left && !right_only;
  const RoadSide& own = on_left ? road.left : road.right;
  const RoadSide& numbered = NumberedSide(own, on_left ? road.right : road.left);
  const GeoPoint degrees = projection_.MapToDegrees(at.nearest);
  return {AreaNames(map_->GetAdminSection().GetAreaTable(), own.area_id, false), road.name,
          InterpolateHouseNumber(numbered.first_number, numbered.last_number, at.along, at.total),
          FormatCoordinatePair(degrees.longitude, degrees.latitude, true)};
}

}  // namespace tarnwick
