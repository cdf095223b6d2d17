#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace tarnwick {

// A stretch of time during which something holds back. It is over until it is begun.
class Pause {
 public:
  explicit Pause(uint32_t milliseconds) : length_(milliseconds) {}

  void Begin() { start_ = OsTickCount(); }
  void End() { start_.reset(); }
  bool IsRunning() const { return start_ && OsTickCount() - *start_ < length_; }

 private:
  uint32_t length_;
  std::optional<uint32_t> start_;
};

}  // namespace tarnwick
