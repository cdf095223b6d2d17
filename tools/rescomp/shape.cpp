/*
 * Reads figures as paths of points and measures how far a point lies from the shape made of them.
 * TakePath flattens curves and arcs into short straight lines, and the three factories store the
 * path as a filled polygon, a line with a pen radius, or both. Distance joins the two, negative
 * inside, and this is what Picture turns into smooth edges.
 */
#include "rescomp/shape.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace tarnwick::rescomp {

namespace {

constexpr int CURVE_STEPS = 12;
constexpr double DEGREES_PER_ARC_STEP = 10;
constexpr double HEAD_LENGTH_PER_WIDTH = 0.72;

Position TakePosition(Statement& statement) {
  const double x = statement.TakeNumber();
  return {x, statement.TakeNumber()};
}

void AppendCurve(Path& path, Position control, Position end) {
  // A copy, since push_back may move the points. It is already in the path, so the steps begin at
  // 1.
  const Position start = path.back();
  for (int step = 1; step <= CURVE_STEPS; ++step) {
    const double t = static_cast<double>(step) / CURVE_STEPS;
    path.push_back((1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end);
  }
}

void AppendArc(Path& path, Position centre, double degrees) {
  const Position radius = path.back() - centre;
  // Rounds up, so no step exceeds 10 degrees: 95 degrees make ten steps of 9.5. An arc of 0
  // degrees adds no point.
  const double steps = std::ceil(std::abs(degrees) / DEGREES_PER_ARC_STEP);
  for (int step = 1; step <= steps; ++step) {
    const double angle = degrees * step / steps * std::numbers::pi / 180;
    path.push_back(centre + radius * std::polar(1.0, angle));
  }
}

void TakePathSteps(Statement& statement, Path& path) {
  // Reads to the end of the statement, so nothing can follow a path. Each step starts from the
  // last point so far.
  while (!statement.AtEnd()) {
    if (statement.Accept("curve")) {
      const Position control = TakePosition(statement);
      AppendCurve(path, control, TakePosition(statement));
    } else if (statement.Accept("arc")) {
      const Position centre = TakePosition(statement);
      AppendArc(path, centre, statement.TakeInt(-360, 360));
    } else {
      path.push_back(TakePosition(statement));
    }
  }
}

double DistanceToLine(const Path& line, Position point) {
  double least_square = std::numeric_limits<double>::infinity();
  for (size_t i = 1; i < line.size(); ++i) {
    const Position along = line[i] - line[i - 1];
    const Position offset = point - line[i - 1];
    const double dot = along.real() * offset.real() + along.imag() * offset.imag();
    // Keeps the nearest point within the segment. From (0, 0) to (10, 0), the point (13, 4) has a
    // share of 1.3, cut to 1, and a distance of 5. A segment without length has a dot of 0 and so
    // is never divided by.
    const double share = dot > 0 ? std::min(dot / std::norm(along), 1.0) : 0;
    least_square = std::min(least_square, std::norm(offset - share * along));
  }
  return std::sqrt(least_square);
}

// Counts the edges that cross a ray from the point towards greater x; an odd number means inside.
// Treating a height of exactly 0 as not above makes a corner on the ray count consistently for
// both its edges.
bool Encloses(const Path& polygon, Position point) {
  bool inside = false;
  for (size_t i = 1; i < polygon.size(); ++i) {
    const Position a = polygon[i - 1] - point;
    const Position b = polygon[i] - point;
    if ((a.imag() > 0) == (b.imag() > 0)) continue;
    const double crossing = a.real() + (b.real() - a.real()) * a.imag() / (a.imag() - b.imag());
    if (crossing > 0) inside = !inside;
  }
  return inside;
}

}  // namespace

Path TakePath(Statement& statement) {
  const std::string kind = statement.TakeWord();
  const Position start = TakePosition(statement);
  Path path = {start};
  if (kind == "rect") {
    const Position size = TakePosition(statement);
    path = {start, start + size.real(), start + size, start + Position(0, size.imag()), start};
  } else if (kind == "circle") {
    path.front() += statement.TakeNumber();
    AppendArc(path, start, 360);
  } else if (kind == "path") {
    TakePathSteps(statement, path);
  } else {
    statement.Fail("'" + kind + "' is no figure");
  }
  // Arrow divides by the length of the last segment, so neighbouring points must differ and two
  // must remain. A circle of radius 0 ends here as a single point.
  path.erase(std::unique(path.begin(), path.end()), path.end());
  if (path.size() < 2) statement.Fail("the figure is a single point");
  return path;
}

Shape Shape::Filled(const Path& path) {
  Shape shape;
  shape.polygon_ = path;
  // Closes the ring, as the last edge would otherwise be missing from both the distance and the
  // crossing count.
  shape.polygon_.push_back(path.front());
  return shape;
}

Shape Shape::Stroked(const Path& path, double width) {
  Shape shape;
  shape.line_ = path;
  shape.pen_radius_ = width / 2;
  return shape;
}

Shape Shape::Arrow(const Path& path, double width, double head_width) {
  const Position base = path.back();
  Position ahead = base - path[path.size() - 2];
  // Gives ahead the length of the head's width; multiplying by 0.5i then makes a quarter turn at
  // half that length. Pointing along x with a head width of 10, the corners lie 5 to either side
  // and the tip 7.2 beyond the path's last point.
  ahead *= head_width / std::abs(ahead);
  const Position side = ahead * Position(0, 0.5);
  Shape shape = Stroked(path, width);
  shape.polygon_ = {base + side, base + ahead * HEAD_LENGTH_PER_WIDTH, base - side, base + side};
  return shape;
}

double Shape::Distance(Position point) const {
  // An empty polygon or line is infinitely far away, so the other one alone decides the minimum.
  const double to_edge = DistanceToLine(polygon_, point);
  return std::min(Encloses(polygon_, point) ? -to_edge : to_edge,
                  DistanceToLine(line_, point) - pen_radius_);
}

}  // namespace tarnwick::rescomp
