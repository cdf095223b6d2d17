#pragma once

#include <cstdint>

#include "foundation/containers/array.h"
#include "foundation/core/function_ref.h"

namespace tarnwick {

class CDesktopNode;

// The periodic timers of the nodes, and the caret's, whose node is null. Times are milliseconds.
class CTimerList {
 public:
  static constexpr int BLINK_INTERVAL = 500;

  CTimerList() { Add(nullptr, BLINK_INTERVAL); }

  // The interval is positive. These three return whether Period() changed.
  bool Add(CDesktopNode* node, int interval);
  bool Remove(const CDesktopNode* node);  // its first timer
  bool RemoveAll(const CDesktopNode* node);

  // The node's first timer counts from now.
  void Restart(const CDesktopNode* node);
  // Fires the timers that are due. `fire` may add and remove timers, and tick again.
  void Tick(FunctionRef<void(CDesktopNode*)> fire);
  // How often to tick so that no timer is late by more than a quarter of its interval.
  int Period() const;

 private:
  struct Timer {
    CDesktopNode* node = nullptr;
    int interval = 0;
    uint32_t last_firing = 0;
  };

  int IndexOf(const CDesktopNode* node) const;

  CVector<Timer> timers_;
};

}  // namespace tarnwick
