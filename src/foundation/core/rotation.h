#pragma once

#include <cmath>

#include "foundation/core/geometry.h"
#include "foundation/core/math.h"
#include "foundation/core/object.h"

namespace tarnwick {

// A rotation of the plane about the origin. Results are truncated toward zero, and angle 0 leaves
// points exactly as they are.
class CRotation : public CObject {
 public:
  CRotation() = default;
  explicit CRotation(double radians) { SetAngle(radians); }

  void SetAngle(double radians) {
    angle_ = radians;
    sine_ = std::sin(radians);
    cosine_ = std::cos(radians);
  }
  double Angle() const { return angle_; }

  Point Rotate(Point p) const { return Turn(p, sine_); }
  Point Unrotate(Point p) const { return Turn(p, -sine_); }

 private:
  Point Turn(Point p, double sine) const {
    if (angle_ == 0) return p;
    return {TruncateToInt(p.x * cosine_ - p.y * sine), TruncateToInt(p.x * sine + p.y * cosine_)};
  }

  double angle_ = 0;
  double sine_ = 0;
  double cosine_ = 1;
};

}  // namespace tarnwick
