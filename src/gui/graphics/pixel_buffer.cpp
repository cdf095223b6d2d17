/*
 * Ties a platform bitmap to the object's lifetime and asks the platform for address and stride at
 * each call instead of storing them.
 */
#include "gui/graphics/pixel_buffer.h"

#include "platform/bitmap.h"

namespace tarnwick {

CPixelBuffer::CPixelBuffer(int width, int height) : bitmap_(OsCreateBitmap(width, height)) {}

CPixelBuffer::~CPixelBuffer() { OsDestroyBitmap(bitmap_); }

Colour* CPixelBuffer::Pixels() const { return OsGetBitmapPixels(bitmap_).pixels; }

int CPixelBuffer::StrideBytes() const { return OsGetBitmapPixels(bitmap_).stride; }

}  // namespace tarnwick
