#pragma once

#include "mapdb/style/style_sheet.h"

namespace tarnwick {

// The look of a printed road atlas, for the standard layers and the raster side layers at every
// zoom level. Throws std::runtime_error when a font is not installed.
ObjectRef<CStyleSheet> MakeAtlasStyle();

}  // namespace tarnwick
