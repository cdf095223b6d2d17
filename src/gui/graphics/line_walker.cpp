/*
 * Sets up a line walk that starts directly at the first pixel inside the clip. The constructor
 * orders the ends and splits the line into a major axis, which moves at each step, and a minor
 * one; Clip then solves for the first and last step and the matching error term.
 */
#include "gui/graphics/line_walker.h"

#include <algorithm>
#include <cstdlib>

#include "gui/graphics/raster_support.h"

namespace tarnwick {
namespace {

// Distances from the start along one axis, both inclusive.
struct Range {
  int64_t low;
  int64_t high;
};

}  // namespace

LineWalker::LineWalker(Point a, Point b, const Rect& clip) {
  // Starting at the upper end makes dy non-negative.
  if (IsBefore(b, a)) std::swap(a, b);
  const Rect box = RectIntersection(RectAround(a, b), clip);
  if (box.IsEmpty()) return;

  const int64_t dx = std::abs(int64_t{b.x} - a.x);
  const int64_t dy = int64_t{b.y} - a.y;
  at_ = a;
  direction_ = b.x >= a.x ? 1 : -1;
  major_step_ = dx >= dy ? Point{direction_, 0} : Point{0, 1};
  minor_step_ = dx >= dy ? Point{0, 1} : Point{direction_, 0};
  major_ = std::max(dx, dy);
  minor_ = std::min(dx, dy);
  Clip(box);
}

int64_t LineWalker::FirstStepAt(int64_t offset) const {
  // Solves the rounding for the step: with major 10, minor 3 and offset 1 this is 15 / 6, so step
  // 2. The callers ensure that minor is not zero.
  return FloorDivide(WideInt{major_} * (2 * offset - 1) + 2 * minor_ - 1, 2 * minor_).quotient;
}

void LineWalker::Clip(const Rect& box) {
  const bool x_major = major_step_.y == 0;
  // Measured along the direction of travel: leftwards from x = 10, a box of 2 to 6 spans distances
  // 4 to 8.
  const Range across = direction_ > 0 ? Range{int64_t{box.x0} - at_.x, int64_t{box.x1} - at_.x}
                                      : Range{int64_t{at_.x} - box.x1, int64_t{at_.x} - box.x0};
  const Range down = {int64_t{box.y0} - at_.y, int64_t{box.y1} - at_.y};
  Range steps = x_major ? across : down;
  const Range offsets = x_major ? down : across;
  if (offsets.low > 0) steps.low = std::max(steps.low, FirstStepAt(offsets.low));
  if (offsets.high < minor_) steps.high = std::min(steps.high, FirstStepAt(offsets.high + 1) - 1);
  // The line can miss a box that its bounds overlap; remaining_ then stays 0.
  if (steps.low > steps.high) return;

  // Step 0 needs no division, which also covers a single point, where major_ is 0.
  const Division offset = steps.low == 0
                              ? Division{0, major_}
                              : FloorDivide(WideInt{2 * minor_} * steps.low + major_, 2 * major_);
  // Kept negative between steps, so Step moves along the minor axis when the sum reaches zero.
  error_ = offset.remainder - 2 * major_;
  at_ = {static_cast<int>(at_.x + direction_ * (x_major ? steps.low : offset.quotient)),
         static_cast<int>(at_.y + (x_major ? offset.quotient : steps.low))};
  remaining_ = static_cast<int>(steps.high - steps.low + 1);
}

}  // namespace tarnwick
