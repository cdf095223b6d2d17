#pragma once

#include <string_view>

#include "display/drawing/occupancy_raster.h"
#include "gui/graphics/glyph_font.h"

namespace tarnwick {

struct PlacedLine {
  std::string_view text;
  Rect box;
};

// Finds room for a name beside its point: on two lines, split at the blank or hyphen nearest to its
// middle, or else on one. No lines when there is none. The font must be horizontal.
CVector<PlacedLine> LayOutPlaceName(std::string_view name, Point at, const CGlyphFont& font,
                                    const COccupancyRaster& raster);

}  // namespace tarnwick
