#pragma once

#include <cstdint>

#include "foundation/core/text.h"

namespace tarnwick {

// In groups of two digits, at least minutes and seconds: 5 is "00:05", 3725 is "01:02:05".
inline String FormatDuration(int32_t seconds) {
  const auto last_group = [](int32_t value) {
    return (value % 60 < 10 ? "0" : "") + StrFromInt(value % 60);
  };
  String text = last_group(seconds);
  do {
    seconds /= 60;
    text = last_group(seconds) + ":" + text;
  } while (seconds >= 60);
  return text;
}

}  // namespace tarnwick
