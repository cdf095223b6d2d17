// Text in the three built-in fonts of the user interface, chosen by index. (x, y) is the top-left
// corner of the text.
#pragma once

#include "foundation/core/string.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/font.h"
#include "resources/image_ids.h"

namespace tarnwick {

enum TextAlignment { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2 };

TextSize UiFontCharSize(int font, char character);
TextSize UiFontTextSize(int font, const char* text, int length);
void UiFontDrawChar(CCanvas& canvas, int font, char character, int x, int y, Colour colour);
void UiFontDrawText(CCanvas& canvas, int font, const char* text, int length, int x, int y,
                    Colour colour);

void DrawUiText(CCanvas& canvas, int font, const String& text, int x, int y, Colour colour);
TextSize MeasureUiText(int font, const String& text);
int TextWidth(int font, const String& text);
// The font's height, whatever the text.
int TextHeight(int font, const String& text = String());

// Centres the text in x .. x + width - 1 and returns the y of a next line, two pixels below it.
int DrawTextCentred(CCanvas& canvas, int font, const String& text, int x, int y, int width,
                    Colour colour);

// Takes the next line that fits `width` off the front of `text`. Lines break at line feeds and
// blanks; a word that is too wide stands alone and overflows. An empty line ends a wrapped text.
String NextWrappedLine(int font, String& text, int width);
void DrawWrappedText(CCanvas& canvas, int font, String text, int x, int y, int width, Colour colour,
                     TextAlignment alignment);
// The width of the widest line and the height of all lines.
TextSize MeasureWrappedText(int font, String text, int width);

}  // namespace tarnwick
