// How one layer looks at each zoom level.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "foundation/core/object.h"
#include "gui/graphics/colour.h"

namespace tarnwick {

// Lines are drawn in up to three passes, one over the other: casing, fill and centre line.
inline constexpr int STYLE_PASS_COUNT = 3;
// The views use the zoom levels 0 to 22 of these.
inline constexpr int STYLE_ZOOM_COUNT = 32;

struct StyleColour {
  constexpr Colour ToScreen() const {
    return PackRgb565((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }

  friend constexpr bool operator==(StyleColour, StyleColour) = default;

  uint32_t rgb = 0;  // 0xRRGGBB; the top byte means nothing
};

// The lettering of names or of road number plates.
struct LabelStyle {
  static constexpr int FONT_SHIFT = 3;
  static constexpr uint16_t HALO_BIT = 4;

  static constexpr uint16_t WordFor(int font_index, bool halo) {
    return static_cast<uint16_t>((font_index + 1) << FONT_SHIFT | (halo ? HALO_BIT : 0));
  }

  // The position in the style sheet's fonts, or -1 for no label. See CStyleSheet::FontOf.
  constexpr int FontIndex() const { return (word >> FONT_SHIFT) - 1; }
  constexpr bool HasHalo() const { return (word & HALO_BIT) != 0; }

  friend constexpr bool operator==(const LabelStyle&, const LabelStyle&) = default;

  StyleColour text;    // also the frame of a plate
  StyleColour ground;  // the halo of a name, the fill of a plate
  uint16_t word = 0;
};

// One layer at one zoom level. A default entry draws nothing.
struct LayerStyleEntry {
  static constexpr int STORED_SIZE = 40;

  static LayerStyleEntry Decode(std::span<const uint8_t, STORED_SIZE> bytes);
  void Encode(std::span<uint8_t, STORED_SIZE> bytes) const;

  // A layer that is not drawn in pass 0 has no names, plates or icons either.
  bool IsDrawn(int pass = 0) const { return pens[pass] != 0; }
  // In pixels; -1 when the pass is not drawn.
  int PenRadius(int pass = 0) const { return pens[pass] - 1; }
  int WidestPenRadius() const { return *std::max_element(pens.begin(), pens.end()) - 1; }

  friend bool operator==(const LayerStyleEntry&, const LayerStyleEntry&) = default;

  std::array<StyleColour, STYLE_PASS_COUNT> colours;  // areas use the first only
  int32_t pattern = 0;                                // image index + 1; below 1 a solid fill
  std::array<uint8_t, STYLE_PASS_COUNT> pens = {};    // radius + 1; 0 leaves the pass out
  uint8_t reserved = 0;
  LabelStyle name;
  LabelStyle number;
};

// The style of the layer whose number is the record's position in the style sheet.
class CStyleRecord : public CObject {
 public:
  static constexpr int HEAD_SIZE = 20;
  static constexpr int STORED_SIZE =
      sizeof(int32_t) + HEAD_SIZE + STYLE_ZOOM_COUNT * LayerStyleEntry::STORED_SIZE;

  explicit CStyleRecord(int32_t key) : key_(key) {}

  static ObjectRef<CStyleRecord> Decode(std::span<const uint8_t, STORED_SIZE> bytes);
  void Encode(std::span<uint8_t, STORED_SIZE> bytes) const;

  // Carried along, never looked up.
  int32_t Key() const { return key_; }

  LayerStyleEntry& Entry(int zoom) { return entries_[zoom]; }
  const LayerStyleEntry& Entry(int zoom) const { return entries_[zoom]; }

 private:
  int32_t key_;
  std::array<uint8_t, HEAD_SIZE> head_ = {};  // not interpreted
  std::array<LayerStyleEntry, STYLE_ZOOM_COUNT> entries_;
};

}  // namespace tarnwick
