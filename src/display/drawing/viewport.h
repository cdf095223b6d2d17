#pragma once

#include <algorithm>
#include <cstdint>

#include "foundation/core/geometry.h"
#include "foundation/core/rotation.h"

namespace tarnwick {

// How the map lies on a canvas: it is rotated about its own origin, scaled down to 2^zoom map units
// a pixel, and moved.
struct Viewport {
  // The view in which the map point `centre` falls on `pixel`.
  static Viewport CentredOn(Point centre, Point pixel, int zoom, double angle) {
    Viewport view = {{}, zoom, CRotation(angle)};
    view.origin = Difference(view.ToPixel(centre), pixel);
    return view;
  }

  bool IsRotated() const { return rotation.Angle() != 0; }

  Point ToPixel(Point map_point) const {
    const Point rotated = rotation.Rotate(map_point);
    return Difference({rotated.x >> zoom, rotated.y >> zoom}, origin);
  }

  // The rotated map point of pixel (0, 0), shifted right by the zoom. It is kept in pixels because
  // a screen at the highest zooms spans more map units than 32 bits hold.
  Point origin;
  int zoom = 0;
  CRotation rotation;

 private:
  // Beyond any map, and low enough to add the size of a canvas or of a label to.
  static constexpr int64_t PIXEL_LIMIT = 2'000'000'000;

  static Point Difference(Point a, Point b) {
    const auto limit = [](int64_t value) {
      return static_cast<int32_t>(std::clamp(value, -PIXEL_LIMIT, PIXEL_LIMIT));
    };
    return {limit(int64_t{a.x} - b.x), limit(int64_t{a.y} - b.y)};
  }
};

}  // namespace tarnwick
