#pragma once

#include <optional>

#include "foundation/containers/array.h"

namespace tarnwick {

// A list of points in which a piece is found by its two ends.
class CPointIndex : public CObject {
 public:
  CPointIndex() = default;
  explicit CPointIndex(CPairArray points);

  int PieceCount() const { return by_place_.Count(); }
  // The position of `from` in the list, where `to` follows it.
  std::optional<int> FindPiece(Point from, Point to) const;

 private:
  CPairArray points_;
  CIntArray by_place_;  // the pieces' positions, in the order of their ends
};

}  // namespace tarnwick
