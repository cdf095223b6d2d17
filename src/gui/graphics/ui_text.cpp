/*
 * Measures, draws and wraps text in fonts chosen by index, which UiFont turns into the font that
 * the general functions take. Wrapping eats the string: NextWrappedLine cuts one line off the
 * front and puts back what is left of its paragraph, and the drawing and measuring loops call it
 * until a line comes back empty. Both loops work on their own copy of the text, so the caller's
 * string stays whole.
 */
#include "gui/graphics/ui_text.h"

#include <algorithm>

#include "foundation/core/text.h"
#include "foundation/locale/built_in_images.h"

namespace tarnwick {
namespace {

constexpr int CENTRED_LINE_GAP = 2;

// Removes the text up to and including its first line feed, and returns it without line-break
// characters.
String TakeParagraph(String& text) {
  const int line_feed = StrFindChar(text, '\n');
  const int length = line_feed < 0 ? text.Length() : line_feed;
  String paragraph;
  for (char character : text.View().substr(0, length)) {
    if (character != '\r') paragraph.AppendChar(character);
  }
  text = line_feed < 0 ? String() : String(text.View().substr(line_feed + 1));
  return paragraph;
}

// Removes and returns the words that fit the width, and at least one.
String TakeFittingWords(int font, String& paragraph, int width) {
  TrimLeadingBlanks(paragraph);
  // The first word is taken without being measured, so a word wider than the line still gets out
  // of the way of the next call.
  String line = TakeFirstWord(paragraph);
  while (!paragraph.IsEmpty()) {
    // Tried on a copy, so that a word that does not fit stays in the paragraph for the next line.
    String rest = paragraph;
    const String longer = line + TakeFirstWord(rest);
    if (TextWidth(font, longer) > width) break;
    line = longer;
    paragraph = rest;
  }
  return line;
}

}  // namespace

TextSize UiFontCharSize(int font, char character) { return FontCharSize(UiFont(font), character); }

TextSize UiFontTextSize(int font, const char* text, int length) {
  return FontTextSize(UiFont(font), text, length);
}

void UiFontDrawChar(CCanvas& canvas, int font, char character, int x, int y, Colour colour) {
  FontDrawChar(canvas, UiFont(font), character, x, y, colour);
}

void UiFontDrawText(CCanvas& canvas, int font, const char* text, int length, int x, int y,
                    Colour colour) {
  FontDrawText(canvas, UiFont(font), text, length, x, y, colour);
}

void DrawUiText(CCanvas& canvas, int font, const String& text, int x, int y, Colour colour) {
  UiFontDrawText(canvas, font, text.CStr(), text.Length(), x, y, colour);
}

TextSize MeasureUiText(int font, const String& text) {
  return UiFontTextSize(font, text.CStr(), text.Length());
}

int TextWidth(int font, const String& text) { return MeasureUiText(font, text).width; }

int TextHeight(int font, const String&) { return UiFontTextSize(font, "", 0).height; }

int DrawTextCentred(CCanvas& canvas, int font, const String& text, int x, int y, int width,
                    Colour colour) {
  const TextSize size = MeasureUiText(font, text);
  // The shift rounds down even when the text is too wide: width 10 and text 13 give -3 >> 1 = -2,
  // two pixels left of x.
  DrawUiText(canvas, font, text, x + ((width - size.width) >> 1), y, colour);
  return y + size.height + CENTRED_LINE_GAP;
}

String NextWrappedLine(int font, String& text, int width) {
  String paragraph = TakeParagraph(text);
  String line = TakeFittingWords(font, paragraph, width);
  // Blanks alone are dropped, since they would come back as an empty line and end the text early.
  // Any other remainder gets a line break to keep it apart from the next paragraph.
  if (paragraph.View().find_first_not_of(" \t") != std::string_view::npos) {
    text = paragraph + "\r\n" + text;
  }
  return line;
}

void DrawWrappedText(CCanvas& canvas, int font, String text, int x, int y, int width, Colour colour,
                     TextAlignment alignment) {
  // Lines are one font height apart in every alignment; the y that DrawTextCentred returns, with
  // its extra gap, is not used.
  for (String line; !(line = NextWrappedLine(font, text, width)).IsEmpty(); y += TextHeight(font)) {
    switch (alignment) {
      case ALIGN_LEFT: DrawUiText(canvas, font, line, x, y, colour); break;
      case ALIGN_CENTRE: DrawTextCentred(canvas, font, line, x, y, width, colour); break;
      case ALIGN_RIGHT:
        DrawUiText(canvas, font, line, x + width - TextWidth(font, line), y, colour);
        break;
    }
  }
}

TextSize MeasureWrappedText(int font, String text, int width) {
  TextSize total;
  for (String line; !(line = NextWrappedLine(font, text, width)).IsEmpty();) {
    const TextSize size = MeasureUiText(font, line);
    total = {std::max(total.width, size.width), total.height + size.height};
  }
  return total;
}

}  // namespace tarnwick
