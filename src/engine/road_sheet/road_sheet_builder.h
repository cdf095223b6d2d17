#pragma once

#include <cstdint>

#include "engine/preferences/route_options.h"
#include "engine/road_sheet/road_sheet_step.h"

namespace tarnwick {

class CMapDatabase;

inline constexpr int ALL_STEPS = -1;

// Turns a route into directions: elements that stay on one road merge into one step.
class CRoadSheetBuilder : public CObject {
 public:
  // The steps from an element on: a departure step first, the arrival step last. After `max_steps`
  // finished steps it adds only the beginning of the next one and the arrival. When the route has
  // no such element, the sheet is the arrival step alone.
  static CRoadSheet Build(const RouteOptions& options, const ObjectRef<CMapDatabase>& map,
                          const CRouteResult& route, int32_t first_element = 0,
                          int max_steps = ALL_STEPS);
};

struct SplitText {
  String before;
  String after;  // empty without a separator
};

// At the first separator.
SplitText SplitAtChar(const String& text, char separator);

}  // namespace tarnwick
