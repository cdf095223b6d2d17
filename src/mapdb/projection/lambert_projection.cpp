/*
 * Projects longitude and latitude onto the plane of an unrolled cone and back. DeriveConstants
 * works out the shape and place of the cone once, and Forward and Inverse rely on what it stored,
 * so SetParameters has to succeed first. Those two work in radians and metres, while the functions
 * for degrees and tenths convert around them.
 */
#include "mapdb/projection/lambert_projection.h"

#include <cmath>

#include "foundation/core/fatal.h"
#include "foundation/core/math.h"

namespace tarnwick {
namespace {

constexpr double TENTHS_PER_METRE = 10;
constexpr double METRES_PER_TENTH = 0.1;
// The Earth's ellipsoid needs about five.
constexpr int MOST_REFINEMENTS = 50;

double ToRadians(double degrees) { return degrees * PI * (1.0 / 180); }
double ToDegrees(double radians) { return radians * 180 * (1 / PI); }

double ParallelRadius(const ProjectionValues& values, double latitude) {
  const double flattened = values.eccentricity * std::sin(latitude);
  return std::cos(latitude) * (values.semi_major_axis / std::sqrt(1 - flattened * flattened));
}

}  // namespace

bool CLambertProjection::Accepts(const ProjectionValues& values) {
  return CLambertProjection().DeriveConstants(values);
}

void CLambertProjection::SetParameters(const ProjectionValues& values) {
  CheckData(DeriveConstants(values));
}

bool CLambertProjection::DeriveConstants(const ProjectionValues& values) {
  // Set first, because IsometricLatitude reads it below.
  eccentricity_ = values.eccentricity;
  central_meridian_ = ToRadians(values.central_meridian);
  const double first = ToRadians(values.first_parallel);
  const double second = ToRadians(values.second_parallel);
  const double first_radius = ParallelRadius(values, first);
  // On a sphere, parallels at 30 and 60 degrees give about 0.716. Parallels in the south give a
  // negative constant, which makes the scale and every radius negative too.
  cone_constant_ = std::log(ParallelRadius(values, second) / first_radius) /
                   (IsometricLatitude(first) - IsometricLatitude(second));
  scale_ = std::exp(cone_constant_ * IsometricLatitude(first)) * first_radius / cone_constant_;

  apex_ = {values.false_easting, values.false_northing};
  const double origin = ToRadians(values.origin_latitude);
  // The apex lies one radius from the origin's parallel. At the north pole the two coincide for a
  // northern cone, and the tangent there is too near infinity to compute with.
  if (origin != PI / 2) apex_.northing += Radius(origin);
  // Equal parallels give 0 / 0, and parallels at 30 and -30 degrees give a cone constant of 0 and
  // so an infinite scale.
  return std::isfinite(cone_constant_) && std::isfinite(scale_) && std::isfinite(apex_.easting) &&
         std::isfinite(apex_.northing) && std::isfinite(central_meridian_);
}

double CLambertProjection::IsometricLatitude(double latitude) const {
  const double flattened = eccentricity_ * std::sin(latitude);
  return std::log(std::tan(PI / 4 + latitude / 2) *
                  std::pow((1 - flattened) / (1 + flattened), eccentricity_ / 2));
}

double CLambertProjection::Radius(double latitude) const {
  return scale_ * std::exp(-cone_constant_ * IsometricLatitude(latitude));
}

PlanePoint CLambertProjection::Forward(double longitude, double latitude) const {
  const double radius = Radius(latitude);
  const double angle = cone_constant_ * (longitude - central_meridian_);
  return {apex_.easting + radius * std::sin(angle), apex_.northing - radius * std::cos(angle)};
}

GeoPoint CLambertProjection::Inverse(double easting, double northing) const {
  // Dividing by the scale, which is negative for a southern cone, makes both cones alike.
  const double across = (easting - apex_.easting) / scale_;
  const double down = (apex_.northing - northing) / scale_;
  const double longitude = std::atan2(across, down) / cone_constant_ + central_meridian_;

  // The distance from the apex over the scale is exp(-cone_constant_ * q), with q the isometric
  // latitude, so this power yields exp(q). At the apex of a northern cone it is infinite, and atan
  // still gives the pole.
  const double tangent = std::pow(std::hypot(across, down), -1 / cone_constant_);
  double latitude = 2 * std::atan(tangent) - PI / 2;
  // The starting latitude is right for a sphere, where the correction is 1. On an ellipsoid the
  // correction depends on the latitude sought, so each round works it out again from the better
  // value. After the last round the value is returned as it stands.
  for (int round = 0; round < MOST_REFINEMENTS; ++round) {
    const double flattened = eccentricity_ * std::sin(latitude);
    const double correction = std::pow((1 + flattened) / (1 - flattened), eccentricity_ / 2);
    const double previous = std::exchange(latitude, 2 * std::atan(tangent * correction) - PI / 2);
    if (std::abs(latitude - previous) < tolerance_) break;
  }
  return {longitude, latitude};
}

PlanePoint CLambertProjection::Project(double longitude, double latitude) const {
  return Forward(ToRadians(longitude), ToRadians(latitude));
}

Point CLambertProjection::ProjectToTenths(double longitude, double latitude) const {
  const PlanePoint plane = Project(longitude, latitude);
  // 1234.56 m north becomes y = -12345, which UnprojectTenths takes as 1234.5 m.
  return {TruncateToInt(plane.easting * TENTHS_PER_METRE),
          TruncateToInt(-plane.northing * TENTHS_PER_METRE)};
}

GeoPoint CLambertProjection::UnprojectTenths(int64_t x, int64_t y) const {
  const GeoPoint radians = Inverse(static_cast<double>(x) * METRES_PER_TENTH,
                                   static_cast<double>(-y) * METRES_PER_TENTH);
  return {ToDegrees(radians.longitude), ToDegrees(radians.latitude)};
}

}  // namespace tarnwick
