#pragma once

#include <cstdint>
#include <optional>

#include "foundation/core/string.h"

namespace tarnwick {

// Estimates how long some work still takes from how far it has come.
class TimeLeftEstimate {
 public:
  explicit TimeLeftEstimate(int estimates_per_second)
      : estimates_per_second_(estimates_per_second) {}

  // The first call starts the clock. True when a new estimate was due and was made.
  bool Update(int position, int maximum);
  // For further work: the clock starts again at the next Update, and the text stays until an
  // estimate of the new work replaces it.
  void Restart();
  // "1:2:5" for an hour, two minutes and five seconds. To be readable it follows only every tenth
  // estimate, and is empty before the first of them.
  const String& Text() const { return text_; }

 private:
  int estimates_per_second_;
  std::optional<uint32_t> start_tick_;
  int64_t last_units_ = 0;
  int estimate_count_ = 0;
  String text_;
};

}  // namespace tarnwick
