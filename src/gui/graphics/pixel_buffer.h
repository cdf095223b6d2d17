#pragma once

#include "foundation/core/object.h"
#include "gui/graphics/colour.h"

namespace tarnwick {

struct OsBitmap;

// Owns one off-screen platform bitmap. A new one is black.
class CPixelBuffer : public CObject {
 public:
  CPixelBuffer(int width, int height);
  CPixelBuffer(const CPixelBuffer&) = delete;
  CPixelBuffer& operator=(const CPixelBuffer&) = delete;
  ~CPixelBuffer() override;

  // The first pixel of the top row.
  Colour* Pixels() const;
  // The distance between two rows, in bytes.
  int StrideBytes() const;

 private:
  OsBitmap* bitmap_;
};

}  // namespace tarnwick
