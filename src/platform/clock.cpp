#include "platform/clock.h"

#include <atomic>
#include <chrono>

namespace tarnwick {
namespace {

std::atomic<CTickClock*> installed_clock = nullptr;

}  // namespace

uint32_t OsTickCount() {
  if (CTickClock* clock = installed_clock) return clock->TickCount();
  const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(since_start / std::chrono::milliseconds(1));
}

void OsSetTickClock(CTickClock* clock) { installed_clock = clock; }

}  // namespace tarnwick
