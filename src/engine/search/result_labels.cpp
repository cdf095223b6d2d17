/*
 * Builds label texts from area names and from distances in metres, which are rounded more coarsely
 * the longer they are.
 */
#include "engine/search/result_labels.h"

#include "engine/rounding.h"
#include "engine/search/area_tree.h"
#include "foundation/core/join.h"
#include "foundation/core/text.h"

namespace tarnwick {
namespace {

int32_t DistanceStep(int32_t metres) {
  constexpr struct {
    int32_t above, step;
  } STEPS[] = {{10000, 1000}, {1000, 100}, {500, 50}, {250, 25}, {100, 10}};
  // The first limit exceeded decides, so the table must run downward: 270 is above 250 and gets
  // step 25.
  for (const auto [above, step] : STEPS) {
    if (metres > above) return step;
  }
  return 5;
}

}  // namespace

String FormatAdminPath(const CAdminAreaTable& areas, int32_t area_id) {
  const CStringArray names = AreaNames(areas, area_id, true);
  return names.IsEmpty() ? String() : " (" + StrJoin(names.Span(), "/") + ")";
}

String FormatDistance(int32_t metres) {
  if (metres <= 1000) return StrFromInt(metres) + " m";
  // Works in hundreds of metres to avoid fractions: 1300 gives 13 and "1.3 km", while 12000 gives
  // 120 and "12 km" without a decimal.
  const int32_t hundreds = RoundToStep(metres, 100) / 100;
  return StrFromInt(hundreds / 10) + (hundreds % 10 != 0 ? "." + StrFromInt(hundreds % 10) : "") +
         " km";
}

String FormatPoiHitDistance(int32_t metres) {
  return FormatDistance(RoundToStep(metres, DistanceStep(metres)));
}

}  // namespace tarnwick
