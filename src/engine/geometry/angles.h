// Directions on the map, in radians. North is decreasing y.
#pragma once

#include "foundation/core/geometry.h"
#include "foundation/core/math.h"

namespace tarnwick {

constexpr double ToRadians(double degrees) { return degrees * PI / 180; }
constexpr double ToDegrees(double radians) { return radians * 180 / PI; }

// The same direction within [-pi, pi]. An angle that lies there already is returned as it is.
double NormalizeAngle(double radians);
// How far two directions are apart, 0 to pi.
inline double AngleBetween(double a, double b) { return std::abs(NormalizeAngle(a - b)); }

// Clockwise from north, in (-pi, pi]; 0 for equal points.
double Bearing(Point from, Point to);

// The change of direction from one bearing to the next, -pi to pi, positive to the right.
inline double TurnBetween(double before, double after) { return NormalizeAngle(after - before); }

}  // namespace tarnwick
