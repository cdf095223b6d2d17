#include "gui/desktop/timer_list.h"

#include <algorithm>
#include <numeric>

#include "platform/clock.h"

namespace tarnwick {
namespace {

constexpr int TICKS_PER_INTERVAL = 4;

}  // namespace

bool CTimerList::Add(CDesktopNode* node, int interval) {
  TW_ASSERT(interval > 0);
  const int period = Period();
  timers_.Append({node, interval, OsTickCount()});
  return Period() != period;
}

bool CTimerList::Remove(const CDesktopNode* node) {
  const int period = Period();
  if (const int index = IndexOf(node); index >= 0) timers_.RemoveAt(index);
  return Period() != period;
}

bool CTimerList::RemoveAll(const CDesktopNode* node) {
  bool changed = false;
  while (IndexOf(node) >= 0) changed |= Remove(node);
  return changed;
}

void CTimerList::Restart(const CDesktopNode* node) {
  if (const int index = IndexOf(node); index >= 0) timers_[index].last_firing = OsTickCount();
}

void CTimerList::Tick(FunctionRef<void(CDesktopNode*)> fire) {
  for (int index = 0; index < timers_.Count(); ++index) {
    Timer& timer = timers_[index];
    const uint32_t now = OsTickCount();
    if (now - timer.last_firing < static_cast<uint32_t>(timer.interval)) continue;
    timer.last_firing = now;
    fire(timer.node);
  }
}

int CTimerList::Period() const {
  int divisor = 0;
  for (const Timer& timer : timers_) divisor = std::gcd(divisor, timer.interval);
  return std::max((divisor > 0 ? divisor : BLINK_INTERVAL) / TICKS_PER_INTERVAL, 1);
}

int CTimerList::IndexOf(const CDesktopNode* node) const {
  for (int index = 0; index < timers_.Count(); ++index) {
    if (timers_[index].node == node) return index;
  }
  return -1;
}

}  // namespace tarnwick
