#pragma once

#include "support/maps/map_sketch.h"

namespace tarnwick {

// A drive from START to END goes left, right, left at a fork and through a roundabout by its second
// exit, with 400 m between them. Going straight on at the first crossing is a longer way to the
// second. ISLAND lies on a road of its own.
struct DrivingSchool {
  static constexpr Metres START = {20, 0};
  static constexpr Metres END = {1640, -500};
  static constexpr Metres ISLAND = {100, 300};

  static MapSketch Sketch() {
    MapSketch sketch;
    sketch.Road({{0, 0}, {400, 0}}, {.name = "Start Street", .number = "D1"});
    sketch.Road({{400, 0}, {400, -400}}, {.name = "North Lane"});
    sketch.Street({{400, 0}, {700, 0}, {700, 200}}, {.name = "Long Way"});
    sketch.Road({{700, 0}, {700, -200}, {400, -400}}, {.name = "Back Lane"});
    sketch.Road({{400, -400}, {400, -600}}, {.name = "North Lane"});
    const int east = sketch.Road({{400, -400}, {800, -400}}, {.name = "East Road"});
    const int left = sketch.Road({{800, -400}, {1100, -500}, {1200, -500}}, {.name = "Hill Road"});
    const int right = sketch.Road({{800, -400}, {1100, -300}}, {.name = "Dale Road"});
    sketch.source.forks = {{east, left, right}};
    sketch.source.signs = {{{left}, "A7;Hilltop|Elsewhere"}};
    sketch.Street({{1200, -500}, {1230, -470}, {1260, -500}, {1230, -530}, {1200, -500}},
                  {.travel = Travel::FORWARD, .form = RoadForm::ROUNDABOUT});
    sketch.Road({{1230, -470}, {1230, -300}}, {.name = "South Spur"});
    sketch.Road({{1260, -500}, {1700, -500}}, {.name = "End Avenue"});
    sketch.Road({{0, 300}, {200, 300}}, {.name = "Island"});
    return sketch;
  }
};

}  // namespace tarnwick
