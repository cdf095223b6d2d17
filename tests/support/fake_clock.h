#pragma once

#include <atomic>
#include <cstdint>

#include "platform/clock.h"

namespace tarnwick {

// While it lives, OsTickCount moves only when the test says so.
class FakeClock : public CTickClock {
 public:
  explicit FakeClock(uint32_t start = 0) : now_(start) { OsSetTickClock(this); }
  ~FakeClock() override { OsSetTickClock(nullptr); }

  uint32_t TickCount() override { return now_; }
  void Advance(uint32_t milliseconds) { now_ += milliseconds; }

 private:
  std::atomic<uint32_t> now_;
};

}  // namespace tarnwick
