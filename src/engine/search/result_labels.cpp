#include "engine/search/result_labels.h"

#include "engine/rounding.h"
#include "engine/search/area_tree.h"
#include "foundation/core/text.h"

namespace tarnwick {
namespace {

int32_t DistanceStep(int32_t metres) {
  constexpr struct {
    int32_t above, step;
  } STEPS[] = {{10000, 1000}, {1000, 100}, {500, 50}, {250, 25}, {100, 10}};
  for (const auto [above, step] : STEPS) {
    if (metres > above) return step;
  }
  return 5;
}

}  // namespace

String FormatAdminPath(const CAdminAreaTable& areas, int32_t area_id) {
  String path;
  for (int32_t index = FindArea(areas, area_id); index != NO_AREA;
       index = areas.ReadArea(index).parent) {
    path += (path.IsEmpty() ? " (" : "/") + areas.GetName(index);
  }
  return path.IsEmpty() ? path : path + ")";
}

String FormatPoiHitDistance(int32_t metres) {
  const int32_t rounded = RoundToStep(metres, DistanceStep(metres));
  if (rounded <= 1000) return StrFromInt(rounded) + " m";
  const int32_t tenths = rounded / 100 % 10;
  return StrFromInt(rounded / 1000) + (tenths != 0 ? "." + StrFromInt(tenths) : "") + " km";
}

}  // namespace tarnwick
