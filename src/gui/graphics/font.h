// Measuring and drawing with a font item of the built-in resources. (x, y) is the top-left corner
// of the text. An item that is no font traps, and nothing is measured or drawn.
#pragma once

#include "foundation/locale/resource_list.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

struct TextSize {
  int width = 0;
  int height = 0;
};

TextSize FontCharSize(const ResourceItem* font, char character);
TextSize FontTextSize(const ResourceItem* font, const char* text, int length);
void FontDrawChar(CCanvas& canvas, const ResourceItem* font, char character, int x, int y,
                  Colour colour);
void FontDrawText(CCanvas& canvas, const ResourceItem* font, const char* text, int length, int x,
                  int y, Colour colour);

}  // namespace tarnwick
