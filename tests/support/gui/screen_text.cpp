/*
 * Finds text on a canvas by drawing it in each UI font and sliding that pattern over the area. A
 * place matches when the ink pixels share one colour and no gap between them has it, so neither
 * the text colour nor the background needs to be known.
 */
#include "support/gui/screen_text.h"

#include <algorithm>
#include <vector>

#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

// Wider than a blank, so that a word of a longer text does not stand alone.
constexpr int CLEARANCE = 6;

// The ink of a text, and the gaps within the box around the ink.
struct Pattern {
  std::vector<Point> ink;
  std::vector<Point> gaps;
  Rect box = EMPTY_BOUNDS;
};

Pattern MakePattern(int font, const String& text) {
  CCanvas canvas(TextWidth(font, text), TextHeight(font));
  DrawUiText(canvas, font, text, 0, 0, RGB565_WHITE);
  Pattern pattern;
  // Goes column by column, so the first ink pixel is the topmost one of the leftmost inked column.
  for (int x = 0; x < canvas.Width(); ++x) {
    for (int y = 0; y < canvas.Height(); ++y) {
      (canvas.GetPixel(x, y) == RGB565_WHITE ? pattern.ink : pattern.gaps).push_back({x, y});
    }
  }
  for (const Point pixel : pattern.ink) pattern.box = RectUnion(pattern.box, pixel);
  // Pixels outside the box around the ink may belong to neighbouring text and must not count
  // against a match.
  std::erase_if(pattern.gaps, [&](Point pixel) { return !PointInRect(pixel, pattern.box); });
  return pattern;
}

bool Matches(const CSurface& surface, const Pattern& pattern, int x, int y, Colour colour) {
  const auto inked = [&](Point pixel) { return surface.Row(y + pixel.y)[x + pixel.x] == colour; };
  // Nearly every place is plain background, which its first gap tells.
  if (!pattern.gaps.empty() && inked(pattern.gaps.front())) return false;
  return std::ranges::all_of(pattern.ink, inked) && std::ranges::none_of(pattern.gaps, inked);
}

// Looks only to the left and right of the box, over its full height, since a longer text continues
// sideways.
bool StandsAlone(const CSurface& surface, const Rect& box, Colour colour) {
  for (int y = box.y0; y <= box.y1; ++y) {
    for (int distance = 1; distance <= CLEARANCE; ++distance) {
      if (surface.GetPixel(box.x0 - distance, y) == colour) return false;
      if (surface.GetPixel(box.x1 + distance, y) == colour) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Rect> FindTextOnCanvas(const CCanvas& canvas, const Rect& area, const String& text) {
  const CSurface& surface = canvas.Surface();
  const Rect bounds = RectIntersection(area, surface.Bounds());
  std::optional<Rect> within_longer_text;
  for (const int font : {UI_FONT_NORMAL, UI_FONT_BOLD, UI_FONT_LARGE}) {
    const Pattern pattern = MakePattern(font, text);
    if (pattern.ink.empty()) continue;
    const Point first = pattern.ink.front();
    // Keeps the box of the ink within the bounds, not the origin of the text: with ink starting at
    // column 2 and bounds at 10, x starts at 8.
    for (int y = bounds.y0 - pattern.box.y0; y <= bounds.y1 - pattern.box.y1; ++y) {
      for (int x = bounds.x0 - pattern.box.x0; x <= bounds.x1 - pattern.box.x1; ++x) {
        // The pixel under the first ink point sets the colour that the other ink must have.
        const Colour colour = surface.Row(y + first.y)[x + first.x];
        if (!Matches(surface, pattern, x, y, colour)) continue;
        const Rect box = pattern.box.Moved(x, y);
        if (StandsAlone(surface, box, colour)) return box;
        // Remembered only as a fallback, while the search goes on through the remaining places and
        // fonts for one that stands alone.
        if (!within_longer_text) within_longer_text = box;
      }
    }
  }
  return within_longer_text;
}

}  // namespace tarnwick
