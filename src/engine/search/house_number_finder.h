// A map knows the house numbers at both ends of each side of a road segment. The finder lists those
// of a street that lie nearest to the number asked for.
#pragma once

#include "foundation/containers/array.h"
#include "mapdb/map_database.h"

namespace tarnwick {

struct HouseNumber {
  static HouseNumber Parse(const String& text);

  String text;
  int32_t number = 0;  // the leading digits, at most INT32_MAX; 0 without any
  String suffix;       // the rest
  int32_t area = -1;   // record index of the area on that side of the road; -1 for none
  int32_t node = 0;    // a signed segment that starts where the number stands
};

// By number, then suffix, then node.
int CompareHouseNumbers(const HouseNumber& a, const HouseNumber& b);

struct HouseNumberChoice {
  CVector<HouseNumber> candidates;  // ascending
  int nearest = -1;                 // -1 when there are none
};

class CHouseNumberFinder {
 public:
  static constexpr int MAX_CANDIDATES = 50;

  // `street` holds objects of the name index.
  static HouseNumberChoice Find(const ObjectRef<CMapDatabase>& map, const CIntArray& street,
                                const String& asked);
};

}  // namespace tarnwick
