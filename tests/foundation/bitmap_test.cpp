/*
 * Checks that a bitmap's pixel rows and its drawing context share memory, and which sizes can be
 * created.
 */
#include "platform/bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>

#include "support/expect_fatal.h"

namespace tarnwick {
namespace {

TEST(OsBitmap, PadsOddRowsAndSharesItsPixelsWithTheContext) {
  OsBitmap* bitmap = OsCreateBitmap(3, 2);
  const OsBitmapPixels rows = OsGetBitmapPixels(bitmap);
  // Three pixels of two bytes take 6, rounded up to 8.
  ASSERT_EQ(rows.stride, 8);
  EXPECT_EQ(OsGetBitmapSize(bitmap).width, 3);
  // A row is four pixels wide in memory, so this is the last pixel of the second row, set to pure
  // red in 5-6-5 format.
  rows.pixels[4 + 2] = 0xF800;

  SDL_Surface* copy =
      SDL_ConvertSurfaceFormat(OsGetBitmapContext(bitmap), SDL_PIXELFORMAT_RGB24, 0);
  const uint8_t* last_pixel = static_cast<uint8_t*>(copy->pixels) + copy->pitch + 2 * 3;
  EXPECT_EQ(std::vector<int>(last_pixel - 3, last_pixel + 3), (std::vector{0, 0, 0, 255, 0, 0}));
  SDL_FreeSurface(copy);
  OsDestroyBitmap(bitmap);
}

TEST(OsBitmap, MayBeEmptyButNotImpossible) {
  OsDestroyBitmap(OsCreateBitmap(0, 0));
  EXPECT_FATAL(OsCreateBitmap(INT_MAX, INT_MAX), FATAL_OUT_OF_MEMORY);
  EXPECT_FATAL(OsCreateBitmap(5, -1), FATAL_OUT_OF_MEMORY);
}

}  // namespace
}  // namespace tarnwick
