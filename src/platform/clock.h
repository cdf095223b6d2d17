// The tick counter behind every timer and time estimate.
#pragma once

#include <cstdint>

namespace tarnwick {

// Milliseconds since the system started. It wraps after 49.7 days, so compare ticks by their
// unsigned difference. Any thread may call it.
uint32_t OsTickCount();

// Takes the place of the system's clock in tests.
class CTickClock {
 public:
  virtual ~CTickClock() = default;
  virtual uint32_t TickCount() = 0;
};

// The caller keeps the clock alive until it has been replaced. Null brings back the system's.
void OsSetTickClock(CTickClock* clock);

}  // namespace tarnwick
