// The off-screen bitmap that the software renderer draws into: RGB565 pixels, rows from the top.
#pragma once

#include <cstdint>

struct SDL_Surface;

namespace tarnwick {

struct OsBitmap;

struct OsBitmapSize {
  int width = 0;
  int height = 0;
};

struct OsBitmapPixels {
  uint16_t* pixels = nullptr;  // The first pixel of the top row.
  int stride = 0;              // Bytes from row to row, a multiple of 4.
};

// A black bitmap, never null: a size that cannot be had raises FATAL_OUT_OF_MEMORY.
OsBitmap* OsCreateBitmap(int width, int height);

// Null is allowed.
void OsDestroyBitmap(OsBitmap* bitmap);

OsBitmapSize OsGetBitmapSize(const OsBitmap* bitmap);
OsBitmapPixels OsGetBitmapPixels(const OsBitmap* bitmap);

// The same pixels in the form that a window copies from. The bitmap owns it.
SDL_Surface* OsGetBitmapContext(const OsBitmap* bitmap);

}  // namespace tarnwick
