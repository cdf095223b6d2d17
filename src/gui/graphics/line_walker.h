#pragma once

#include <cstdint>

#include "foundation/core/geometry.h"

namespace tarnwick {

// Walks the pixels of a line that lie within a rectangle: downwards, or rightwards when the line is
// horizontal. They are exactly those of the unclipped line, whose minor offsets round halves up.
//
//   for (LineWalker walker(a, b, clip); walker.Remaining() > 0; walker.Step()) ...
class LineWalker {
 public:
  LineWalker(Point a, Point b, const Rect& clip);

  // The pixels still to come, the current one included.
  int Remaining() const { return remaining_; }
  Point Current() const { return at_; }
  // +1 when the line runs to the right, else -1.
  int Direction() const { return direction_; }

  void Step() {
    at_ = at_ + major_step_;
    error_ += 2 * minor_;
    if (error_ >= 0) {
      at_ = at_ + minor_step_;
      error_ -= 2 * major_;
    }
    --remaining_;
  }

  // Calls visit(x, y) for the remaining pixels without using them up.
  template <typename Visit>
  void ForEachPoint(Visit visit) const {
    for (LineWalker rest = *this; rest.remaining_ > 0; rest.Step()) visit(rest.at_.x, rest.at_.y);
  }

 private:
  // Moves from the line's upper end to its first pixel in `box`, which lies within its bounds.
  void Clip(const Rect& box);
  // The first step whose minor offset is at least `offset`, which is 1 .. minor.
  int64_t FirstStepAt(int64_t offset) const;

  Point at_;
  Point major_step_;
  Point minor_step_;
  int remaining_ = 0;
  int direction_ = 1;
  int64_t major_ = 0;
  int64_t minor_ = 0;
  int64_t error_ = 0;
};

}  // namespace tarnwick
