#pragma once

#include <optional>

#include "foundation/core/string.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// Where the pixels inside `area` spell the text, whole and in one colour, in any of the UI fonts.
// Of several places it takes the first that stands alone, else one that is part of a longer text.
std::optional<Rect> FindTextOnCanvas(const CCanvas& canvas, const Rect& area, const String& text);

}  // namespace tarnwick
