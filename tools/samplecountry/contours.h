#pragma once

#include <functional>

#include "samplecountry/plane.h"

namespace tarnwick::sample {

// The polygons, with their holes, in which a field is positive. It is sampled every `step` metres
// between the corners `low` and `high`. Slivers are dropped.
std::vector<SourcePolygon> TraceContours(const std::function<double(Vec)>& field, Vec low, Vec high,
                                         double step);

}  // namespace tarnwick::sample
