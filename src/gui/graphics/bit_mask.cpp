/*
 * Stores one-bit pixels in rows of whole bytes, lowest bit first.
 */
#include "gui/graphics/bit_mask.h"

namespace tarnwick {

// BytesPerRow() reads width_, so width_ must stay declared before bits_.
CBitMask::CBitMask(uint8_t width, uint8_t height)
    : width_(width), height_(height), bits_(height * BytesPerRow()) {}

bool CBitMask::GetBit(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return false;
  return (bits_[y * BytesPerRow() + x / 8] >> (x % 8)) & 1;
}

}  // namespace tarnwick
