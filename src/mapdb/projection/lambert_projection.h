#pragma once

#include "foundation/core/geometry.h"
#include "foundation/core/object.h"
#include "mapdb/projection/projection_params.h"

namespace tarnwick {

// West and south are negative. In degrees unless a function says radians.
struct GeoPoint {
  double longitude = 0;
  double latitude = 0;
};

// In metres.
struct PlanePoint {
  double easting = 0;
  double northing = 0;
};

// The Lambert conformal conic projection with two standard parallels on an ellipsoid, for cones
// over either pole.
class CLambertProjection : public CObject {
 public:
  // Whether the values define a cone at all; equal standard parallels, for one, do not.
  static bool Accepts(const ProjectionValues& values);
  // Raises FATAL_DATA_CORRUPT for values that are not accepted.
  void SetParameters(const ProjectionValues& values);
  // The change of latitude, in radians, at which the inverse stops refining.
  void SetTolerance(double radians) { tolerance_ = radians; }

  // Angles in radians.
  PlanePoint Forward(double longitude, double latitude) const;
  GeoPoint Inverse(double easting, double northing) const;
  // Forward from degrees.
  PlanePoint Project(double longitude, double latitude) const;

  // Between degrees and the plane in tenths of a metre with y growing south: map units before the
  // map's origin is taken off. Coordinates are cut toward zero.
  Point ProjectToTenths(double longitude, double latitude) const;
  GeoPoint UnprojectTenths(int64_t x, int64_t y) const;

 private:
  // False when a constant is not finite.
  bool DeriveConstants(const ProjectionValues& values);
  double IsometricLatitude(double latitude) const;
  // From the apex of the cone to a parallel; negative for a southern cone.
  double Radius(double latitude) const;

  double eccentricity_ = 0;
  double central_meridian_ = 0;
  double cone_constant_ = 0;
  double scale_ = 0;
  PlanePoint apex_;
  double tolerance_ = 1e-5;
};

}  // namespace tarnwick
