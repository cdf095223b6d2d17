#include "platform/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>

#include "foundation/core/fatal.h"
#include "foundation/core/memory.h"

namespace tarnwick {

struct OsBitmap {
  OsBitmapSize size;
  OsBitmapPixels rows;
  SDL_Surface* context;
};

OsBitmap* OsCreateBitmap(int width, int height) {
  constexpr int BITS_PER_PIXEL = 16;
  const int64_t stride = (int64_t{width} + 1) / 2 * 4;
  // SDL computes pixel offsets as ints.
  if (width < 0 || height < 0 || stride > INT_MAX / std::max(height, 1)) {
    RaiseFatalError(FATAL_OUT_OF_MEMORY);
  }
  const OsBitmapPixels rows{
      static_cast<uint16_t*>(std::calloc(std::max<int64_t>(stride * height, 1), 1)),
      static_cast<int>(stride)};
  if (!rows.pixels) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  SDL_Surface* context = SDL_CreateRGBSurfaceWithFormatFrom(
      rows.pixels, width, height, BITS_PER_PIXEL, rows.stride, SDL_PIXELFORMAT_RGB565);
  if (!context) RaiseFatalError(FATAL_OUT_OF_MEMORY);
  return new (MemAlloc(sizeof(OsBitmap))) OsBitmap{{width, height}, rows, context};
}

void OsDestroyBitmap(OsBitmap* bitmap) {
  if (!bitmap) return;
  SDL_FreeSurface(bitmap->context);
  std::free(bitmap->rows.pixels);
  MemFree(bitmap);
}

OsBitmapSize OsGetBitmapSize(const OsBitmap* bitmap) { return bitmap->size; }

OsBitmapPixels OsGetBitmapPixels(const OsBitmap* bitmap) { return bitmap->rows; }

SDL_Surface* OsGetBitmapContext(const OsBitmap* bitmap) { return bitmap->context; }

}  // namespace tarnwick
