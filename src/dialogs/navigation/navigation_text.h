// Texts in the navigation fonts, which are chosen by their NAVIGATION_FONT_ index.
#pragma once

#include <cstdint>

#include "foundation/core/string.h"
#include "gui/graphics/font.h"

namespace tarnwick {

TextSize MeasureNavigationText(int font, const String& text);
// In white.
void DrawNavigationText(CCanvas& canvas, int font, const String& text, Point top_left);
// Where a text of the small font starts that is centred in the area. One that is too wide keeps its
// beginning in sight.
Point CentredTextOrigin(const String& text, const Rect& area);
void DrawCentredText(CCanvas& canvas, const String& text, const Rect& area);

// Takes the words that stay narrower than `width` off the front of the text, and at least one.
// Empty once only blanks are left.
String TakeLineThatFits(String& text, int font, int width);

struct RoundedDistance {
  String figure;
  bool in_kilometres = false;
};

// As coarse as suits the distance: to 5 m when near, to whole kilometres beyond ten.
RoundedDistance RoundDistance(int32_t metres);

}  // namespace tarnwick
