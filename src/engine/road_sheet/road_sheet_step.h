#pragma once

#include <cstdint>

#include "engine/road_sheet/instruction.h"
#include "engine/routing/route_result.h"

namespace tarnwick {

// One line of a road sheet: a manoeuvre and the stretch of road that follows it.
class CRoadSheetStep : public CObject {
 public:
  // The arrival step has no elements, and its first is the route's element count.
  int32_t first_element = 0;
  int32_t element_count = 0;
  int32_t roundabout_element_count = 0;  // all of a roundabout step's elements, else 0

  int32_t seconds = 0;
  int32_t metres = 0;
  // From the start of the sheet to the start of this step.
  int32_t seconds_before = 0;
  int32_t metres_before = 0;

  CInstruction instruction;
  String road_name;  // "number/name", or whichever of the two the road has

  // What the signs say at the manoeuvre, and the elements that they hold for; empty without signs.
  RouteStretch road_number_stretch;
  String first_road_number;
  String second_road_number;
};

using CRoadSheet = CRefArray<CRoadSheetStep>;

inline String InstructionText(const CRoadSheetStep& step) {
  return InstructionText(step.instruction);
}

}  // namespace tarnwick
