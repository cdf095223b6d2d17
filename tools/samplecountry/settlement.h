#pragma once

#include "samplecountry/land.h"
#include "samplecountry/street_plan.h"

namespace tarnwick::sample {

// A road from a town's centre to the gate on one side.
struct Arterial {
  int side = 0;
  int road_class = 0;
  std::string number;
  std::string destination;
  int gate = 0;   // the node shared with the neighbour
  Vec leaving;    // the direction in which it crosses the border
  int inner = 0;  // once laid: its street in town,
  int outer = 0;  // and the one from there to the gate
};

// Lays a municipality's arterials, lets streets, lanes and footpaths grow from them, and adds its
// hamlets and points of interest.
void Settle(const Municipality& municipality, std::vector<Arterial>& arterials, StreetPlan& plan,
            MapSource& source);

}  // namespace tarnwick::sample
