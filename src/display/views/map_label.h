// The boxed house numbers at the ends of a road that the user has clicked.
#pragma once

#include "foundation/containers/array.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

struct CMapLabel {
  void Draw(CCanvas& canvas) const;

  String text;
  Rect rect;  // of the text, in pixels
};

// Adds two labels, `gap` pixels to the left and to the right of `from` for someone who faces
// `toward`.
void AddLabelPair(CVector<CMapLabel>& labels, Point from, Point toward, int gap, const String& left,
                  const String& right);

}  // namespace tarnwick
