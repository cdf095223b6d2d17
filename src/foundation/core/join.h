#pragma once

#include <span>

#include "foundation/core/string.h"

namespace tarnwick {

// The texts with the separator between each two.
inline String StrJoin(std::span<const String> texts, const String& separator) {
  String joined;
  for (const String& text : texts) joined += &text == texts.data() ? text : separator + text;
  return joined;
}

}  // namespace tarnwick
