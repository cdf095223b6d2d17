/*
 * Measures, places and draws the white navigation texts, breaks a text into lines and rounds
 * distances for display. Centring and drawing look up the font by the same index, so the measured
 * size fits what is drawn.
 */
#include "dialogs/navigation/navigation_text.h"

#include <algorithm>

#include "engine/rounding.h"
#include "foundation/core/text.h"
#include "foundation/locale/built_in_images.h"

namespace tarnwick {
namespace {

constexpr int MIN_TEXT_MARGIN = 2;
constexpr int32_t METRES_PER_KM = 1000;

int32_t RoundingStep(int32_t metres) {
  static constexpr struct {
    int32_t above;
    int32_t step;
  } STEPS[] = {{10'000, 1000}, {1000, 100}, {500, 50}, {250, 25}, {100, 10}};
  // The limits descend, so the first one exceeded decides. They are exclusive: 1000 still has a
  // step of 50, 1001 one of 100.
  for (const auto& [above, step] : STEPS) {
    if (metres > above) return step;
  }
  return 5;
}

}  // namespace

TextSize MeasureNavigationText(int font, const String& text) {
  return FontTextSize(NavigationFont(font), text.CStr(), text.Length());
}

void DrawNavigationText(CCanvas& canvas, int font, const String& text, Point top_left) {
  FontDrawText(canvas, NavigationFont(font), text.CStr(), text.Length(), top_left.x, top_left.y,
               RGB565_WHITE);
}

Point CentredTextOrigin(const String& text, const Rect& area) {
  const TextSize size = MeasureNavigationText(NAVIGATION_FONT_SMALL, text);
  return area.TopLeft() + Point{std::max((area.Width() - size.width) / 2, MIN_TEXT_MARGIN),
                                (area.Height() - size.height) / 2};
}

void DrawCentredText(CCanvas& canvas, const String& text, const Rect& area) {
  DrawNavigationText(canvas, NAVIGATION_FONT_SMALL, text, CentredTextOrigin(text, area));
}

String TakeLineThatFits(String& text, int font, int width) {
  TrimLeadingBlanks(text);
  // Taken without measuring, so that a word wider than the line is still used up and a caller's
  // loop comes to an end.
  String line = TakeFirstWord(text);
  while (!text.IsEmpty()) {
    String rest = text;
    const String longer = line + TakeFirstWord(rest);
    // The word came off a copy, so stopping here leaves it in the text for the next line.
    if (longer == line || MeasureNavigationText(font, longer).width >= width) break;
    line = longer;
    text = rest;
  }
  return line;
}

RoundedDistance RoundDistance(int32_t metres) {
  const int32_t rounded = RoundToStep(metres, RoundingStep(metres));
  if (rounded <= METRES_PER_KM) return {StrFromInt(rounded), false};
  const String whole = StrFromInt(rounded / METRES_PER_KM);
  // 1200 has 2 tenths and reads 1.2; 12000 has none and reads 12.
  const int32_t tenths = rounded % METRES_PER_KM / 100;
  return {tenths == 0 ? whole : whole + "." + StrFromInt(tenths), true};
}

}  // namespace tarnwick
