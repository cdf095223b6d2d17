#include "mapdb/style/style_sheet.h"

namespace tarnwick {
namespace {

template <typename T>
T* ElementOrNull(const CRefArray<T>& list, int64_t index) {
  return index >= 0 && index < list.Count() ? list[static_cast<int>(index)].Get() : nullptr;
}

}  // namespace

CStyleSheet::CStyleSheet(int layer_count) {
  for (int layer = 0; layer < layer_count; ++layer) {
    records.Append(MakeRef<CStyleRecord>(layer));
    drawing_order.Append(layer);
  }
}

const LayerStyleEntry& CStyleSheet::EntryOf(int layer, int zoom) const {
  static constexpr LayerStyleEntry NOT_DRAWN = {};
  const CStyleRecord* record = ElementOrNull(records, layer);
  return record && zoom >= 0 && zoom < STYLE_ZOOM_COUNT ? record->Entry(zoom) : NOT_DRAWN;
}

CCanvas* CStyleSheet::PatternOf(const LayerStyleEntry& entry) const {
  return ElementOrNull(images, int64_t{entry.pattern} - 1);
}

CGlyphFont* CStyleSheet::FontOf(const LabelStyle& label) const {
  return ElementOrNull(fonts, label.FontIndex());
}

CIntArray CStyleSheet::DrawingOrderFor(int layer_count) const {
  CIntArray order;
  for (const int32_t layer : drawing_order) {
    if (layer >= 0 && layer < layer_count) order.Append(layer);
  }
  return order;
}

}  // namespace tarnwick
