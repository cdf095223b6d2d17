// Bitmap items of the resources, and the images of the style sheet.
#pragma once

#include "foundation/core/shared_buffer.h"
#include "foundation/locale/resource_list.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

class CInput;

// Gives the colour to draw for a stored pixel, or a negative value to leave the canvas as it is.
using ColourMap = int (*)(Colour stored);

// Draws a bitmap item with its top-left corner at (x, y). Anything else, null too, draws nothing.
void DrawResourceImage(const ResourceItem* bitmap, int x, int y, CCanvas& canvas,
                       ColourMap colour_map = nullptr);

// The colour map of the interface's bitmaps: leaves out the pixels of BITMAP_KEY_COLOUR.
int SkipKeyColour(Colour stored);

// The bytes of a bitmap item that holds the canvas's pixels.
SharedBuffer<uint8_t> MakeImageFromCanvas(const CCanvas& canvas);

// Reads a width, a height, four unused bytes and the pixels as 0x00RRGGBB. An impossible size or
// input that ends early raises FATAL_DATA_CORRUPT.
ObjectRef<CCanvas> ReadImageRecord(CInput& input);

}  // namespace tarnwick
