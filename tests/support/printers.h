// Lets failed expectations show the foundation's values.
#pragma once

#include <ostream>

#include "foundation/core/code_page.h"
#include "foundation/core/geometry.h"

namespace tarnwick {

// GoogleTest finds PrintTo through the namespace of the value's type. The quotes make an empty
// text or a space at its end visible.
inline void PrintTo(const String& text, std::ostream* out) { *out << '"' << ToUtf8(text) << '"'; }

inline void PrintTo(Point p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }

inline void PrintTo(const Rect& r, std::ostream* out) {
  *out << '(' << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << ')';
}

}  // namespace tarnwick
