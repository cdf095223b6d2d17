#pragma once

#include <span>

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"

namespace tarnwick {

// Takes `cutter` out of the pieces, which are split as needed, and returns what was taken.
CRectArray CutPieces(CRectArray& pieces, const Rect& cutter);

// The screen rectangles that wait to be repainted. They cover every pixel that was added and no
// other; neighbours may share a row or column.
class CDamageList {
 public:
  void Add(const Rect& rect);
  void Clear() { entries_.Clear(); }
  void ClipTo(const Rect& bounds);

  bool IsEmpty() const { return entries_.IsEmpty(); }
  std::span<const Rect> Entries() const { return entries_.Span(); }

 private:
  void AddMerging(Rect piece);

  CRectArray entries_;
};

}  // namespace tarnwick
