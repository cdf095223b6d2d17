#include "gui/desktop/damage_list.h"

#include <utility>

namespace tarnwick {
namespace {

// Rectangles that share only their edge row or column do not count.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool ShareWholeEdge(const Rect& a, const Rect& b) {
  if (a.y0 == b.y0 && a.y1 == b.y1 && (a.x1 == b.x0 || a.x0 == b.x1)) return true;
  return a.x0 == b.x0 && a.x1 == b.x1 && (a.y1 == b.y0 || a.y0 == b.y1);
}

// The parts keep the entry's edge, so that they can merge with it.
void AppendPartsAround(Rect piece, const Rect& entry, CRectArray& parts) {
  if (piece.x1 > entry.x1) {
    parts.Append({entry.x1, piece.y0, piece.x1, piece.y1});
    piece.x1 = entry.x1;
  }
  if (piece.x0 < entry.x0) {
    parts.Append({piece.x0, piece.y0, entry.x0, piece.y1});
    piece.x0 = entry.x0;
  }
  if (piece.y1 > entry.y1) parts.Append({piece.x0, entry.y1, piece.x1, piece.y1});
  if (piece.y0 < entry.y0) parts.Append({piece.x0, piece.y0, piece.x1, entry.y0});
}

}  // namespace

CRectArray CutPieces(CRectArray& pieces, const Rect& cutter) {
  CRectArray inside;
  CRectArray outside;
  for (const Rect& piece : pieces) {
    const Rect common = RectIntersection(piece, cutter);
    if (common.IsEmpty()) {
      outside.Append(piece);
      continue;
    }
    inside.Append(common);
    const Rect around[] = {{piece.x0, piece.y0, common.x0 - 1, piece.y1},
                           {common.x0, piece.y0, piece.x1, common.y0 - 1},
                           {common.x1 + 1, common.y0, piece.x1, piece.y1},
                           {common.x0, common.y1 + 1, common.x1, piece.y1}};
    for (const Rect& part : around) {
      if (!part.IsEmpty()) outside.Append(part);
    }
  }
  pieces = std::move(outside);
  return inside;
}

void CDamageList::Add(const Rect& rect) {
  CRectArray pieces = {rect};
  for (const Rect& entry : entries_) {
    CRectArray uncovered;
    for (const Rect& piece : pieces) {
      if (Overlap(piece, entry)) {
        AppendPartsAround(piece, entry, uncovered);
      } else {
        uncovered.Append(piece);
      }
    }
    pieces = std::move(uncovered);
  }
  for (const Rect& piece : pieces) AddMerging(piece);
}

void CDamageList::AddMerging(Rect piece) {
  for (int index = 0; index < entries_.Count();) {
    if (ShareWholeEdge(piece, entries_[index])) {
      piece = RectUnion(piece, entries_.TakeAt(index));
      index = 0;
    } else {
      ++index;
    }
  }
  entries_.Append(piece);
}

void CDamageList::ClipTo(const Rect& bounds) { entries_ = CutPieces(entries_, bounds); }

}  // namespace tarnwick
