#pragma once

#include "foundation/containers/array.h"
#include "foundation/core/object.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/glyph_font.h"
#include "mapdb/style/layer_style.h"

namespace tarnwick {

// The presentation of every map: fill patterns, label fonts, a style for each layer and the order
// in which layers are drawn. One sheet serves maps with different numbers of layers, and its own
// numbers need not agree with each other, so drawing code goes through the lookups, which have an
// answer for every number. style_sheet_file.h loads it; the program never changes it afterwards.
class CStyleSheet : public CObject {
 public:
  // Styles that draw nothing for this many layers, in the order of their numbers.
  explicit CStyleSheet(int layer_count = 0);

  // An entry that draws nothing when the sheet has no such layer or zoom level.
  const LayerStyleEntry& EntryOf(int layer, int zoom) const;
  // Null for a solid fill.
  CCanvas* PatternOf(const LayerStyleEntry& entry) const;
  // Null for no label.
  CGlyphFont* FontOf(const LabelStyle& label) const;
  // The drawing order, bottom first, without the layers that a map of this many does not have.
  CIntArray DrawingOrderFor(int layer_count) const;

  // The four lists in file order.
  CRefArray<CCanvas> images;
  CRefArray<CGlyphFont> fonts;
  CRefArray<CStyleRecord> records;
  CIntArray drawing_order;
};

}  // namespace tarnwick
