/*
 * Sorts the positions of all pieces by the coordinates of their ends, so that a piece is found by
 * binary search. Sorting and searching must use the same key.
 */
#include "engine/guidance/point_index.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tarnwick {
namespace {

auto PieceKey(Point from, Point to) { return std::tuple(from.y, from.x, to.y, to.x); }

auto KeyByPosition(const CPairArray& points) {
  return [&points](int32_t position) { return PieceKey(points[position], points[position + 1]); };
}

}  // namespace

CPointIndex::CPointIndex(CPairArray points) : points_(std::move(points)) {
  for (int position = 0; position + 1 < points_.Count(); ++position) by_place_.Append(position);
  std::ranges::sort(by_place_, {}, KeyByPosition(points_));
}

std::optional<int> CPointIndex::FindPiece(Point from, Point to) const {
  const auto key_of = KeyByPosition(points_);
  const int32_t* found = std::ranges::lower_bound(by_place_, PieceKey(from, to), {}, key_of);
  // The key is directed, so a piece is not found by its ends swapped. If the same piece occurs
  // twice, either position may be returned.
  if (found == by_place_.end() || key_of(*found) != PieceKey(from, to)) return std::nullopt;
  return *found;
}

}  // namespace tarnwick
