/*
 * Tries a fixed list of places around a point and returns the first at which the whole name fits.
 * Two lines are preferred, and one line is the fallback when the name has no separator or the two
 * find no room. Nothing is drawn or reserved here; that is left to the caller, and the returned
 * lines point into the caller's text.
 */
#include "display/labels/place_name_layout.h"

#include "display/labels/glyph_text.h"
#include "display/labels/labeler.h"

namespace tarnwick {
namespace {

constexpr size_t NO_SPLIT = std::string_view::npos;

// Looks both ways from the middle, and a tie goes to the earlier separator. "New York City" has
// its middle at 6 and blanks at 3 and 8, so it splits at 8 into "New York" and "City".
size_t FindSplit(std::string_view name) {
  constexpr std::string_view SEPARATORS = " -";
  const size_t middle = name.size() / 2;
  const size_t before = name.find_last_of(SEPARATORS, middle);
  const size_t after = name.find_first_of(SEPARATORS, middle + 1);
  if (before == NO_SPLIT) return after;
  return after != NO_SPLIT && after - middle < middle - before ? after : before;
}

CVector<PlacedLine> OnOneLine(std::string_view name, Point at, const CGlyphFont& font,
                              const COccupancyRaster& raster) {
  const auto [width, height] = MeasureGlyphText(font, name);
  const int centred = -(width / 2);
  const int left = 2 * centred;
  const int above = -2 * (height / 2);
  // In order: centred below the point, centred above, above to the left, above to the right, below
  // to the left, below to the right.
  for (const Point offset :
       {Point{centred, 0}, {centred, above}, {left, above}, {0, above}, {left, 0}, {0, 0}}) {
    const Rect box = Rect::FromSize(at.x + offset.x, at.y + offset.y, width, height);
    if (LabelBoxFree(raster, box)) return {{name, box}};
  }
  return {};
}

// The lines stay centred on each other. The narrower one is centred on the point, ends at it or
// starts at it; first the point lies between the lines, then at the far side of the narrower one.
CVector<PlacedLine> OnTwoLines(std::string_view upper, std::string_view lower, Point at,
                               const CGlyphFont& font, const COccupancyRaster& raster) {
  const int height = font.Height();
  const int upper_width = GlyphTextLength(font, upper);
  const int lower_width = GlyphTextLength(font, lower);
  const bool upper_is_narrower = upper_width < lower_width;
  const int narrow = std::min(upper_width, lower_width);
  const int half_upper = upper_width / 2;
  const int half_lower = lower_width / 2;
  const struct {
    int upper;
    int lower;
  } lefts[] = {
      {-half_upper, -half_lower},
      {upper_is_narrower ? -upper_width : -half_lower - half_upper,
       upper_is_narrower ? -half_lower - half_upper : -lower_width},
      {narrow / 2 - half_upper, narrow / 2 - half_lower},
  };
  // At a height of 10 the first top is -10; the second is 0 with a narrower upper line, which puts
  // both lines below the point, or else -20, which puts both above.
  for (const int top : {-height, upper_is_narrower ? 0 : -2 * height}) {
    for (const auto& left : lefts) {
      const Rect first = Rect::FromSize(at.x + left.upper, at.y + top, upper_width, height);
      const Rect second = Rect::FromSize(at.x + left.lower, first.y1 + 1, lower_width, height);
      // Both are tested before either is reserved, because with their spacing the two boxes
      // overlap and one would block the other.
      if (LabelBoxFree(raster, first) && LabelBoxFree(raster, second)) {
        return {{upper, first}, {lower, second}};
      }
    }
  }
  return {};
}

}  // namespace

CVector<PlacedLine> LayOutPlaceName(std::string_view name, Point at, const CGlyphFont& font,
                                    const COccupancyRaster& raster) {
  if (const size_t split = FindSplit(name); split != NO_SPLIT) {
    auto lines = OnTwoLines(name.substr(0, split), name.substr(split + 1), at, font, raster);
    if (!lines.IsEmpty()) return lines;
  }
  return OnOneLine(name, at, font, raster);
}

}  // namespace tarnwick
