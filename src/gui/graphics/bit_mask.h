#pragma once

#include <cstdint>
#include <span>

#include "foundation/containers/array.h"
#include "foundation/core/object.h"

namespace tarnwick {

// A one-bit bitmap of up to 255 x 255 pixels: one glyph of a CGlyphFont. A new one is clear.
class CBitMask : public CObject {
 public:
  CBitMask(uint8_t width, uint8_t height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BytesPerRow() const { return (width_ + 7) / 8; }

  // False outside the mask.
  bool GetBit(int x, int y) const;

  // The rows from the top; pixel x of a row is bit x % 8 of its byte x / 8.
  std::span<uint8_t> Bits() { return bits_.Span(); }
  std::span<const uint8_t> Bits() const { return bits_.Span(); }

 private:
  uint8_t width_;
  uint8_t height_;
  CByteArray bits_;
};

}  // namespace tarnwick
