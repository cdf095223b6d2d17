// Plane figures, known by the distance of a point from their edge: that gives smooth edges and
// outlines of any width alike. Units are pixels; y runs downwards and (0, 0) is a pixel's corner.
#pragma once

#include <complex>
#include <vector>

#include "rescomp/source.h"

namespace tarnwick::rescomp {

using Position = std::complex<double>;
using Path = std::vector<Position>;

// Takes the rest of a statement as one of
//   rect X Y WIDTH HEIGHT
//   circle X Y RADIUS
//   path X Y, then any of: X Y | curve CONTROL_X CONTROL_Y X Y | arc CENTRE_X CENTRE_Y DEGREES
// with positive degrees clockwise.
Path TakePath(Statement& statement);

class Shape {
 public:
  // The inside of the path, closed by a straight line.
  static Shape Filled(const Path& path);
  // The path drawn with a round pen.
  static Shape Stroked(const Path& path, double width);
  // The same with a triangular head, `head_width` across, whose base is at the end of the path.
  static Shape Arrow(const Path& path, double width, double head_width);

  // Negative inside.
  double Distance(Position point) const;

 private:
  Path polygon_;
  Path line_;
  double pen_radius_ = 0;
};

}  // namespace tarnwick::rescomp
