/*
 * Wraps angles into one turn and takes bearings.
 */
#include "engine/geometry/angles.h"

#include <cmath>

namespace tarnwick {

double NormalizeAngle(double radians) {
  if (radians >= -PI && radians <= PI) return radians;
  const double shifted = radians + PI;
  // 1.5 pi shifts to 2.5 pi, loses one turn and ends at -0.5 pi.
  return shifted - Floor(shifted / (2 * PI)) * 2 * PI - PI;
}

double Bearing(Point from, Point to) {
  const int64_t east = int64_t{to.x} - from.x;
  const int64_t north = int64_t{from.y} - to.y;
  return std::atan2(static_cast<double>(east), static_cast<double>(north));
}

}  // namespace tarnwick
