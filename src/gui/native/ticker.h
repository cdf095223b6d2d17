#pragma once

#include <cstdint>
#include <optional>

#include "foundation/core/object.h"

namespace tarnwick {

class CWindow;

// Sends MSG_TICKER to a window once per period, from whichever message loop is running. The ticks
// of one run never overlap: while one is being handled, the loops nested in it send no other.
// Missed ticks are not made up for. Any operation may be called from within a tick.
class CTickerThread : public CObject {
 public:
  CTickerThread() = default;
  CTickerThread(const CTickerThread&) = delete;
  CTickerThread& operator=(const CTickerThread&) = delete;
  ~CTickerThread() override { Stop(); }

  // Begins a new run, whose first tick is due at once. The window must outlive the run.
  void Start(CWindow& window, int period_ms);
  void Stop();
  // Start with the same window; nothing when the ticker is stopped.
  void SetPeriod(int period_ms);

  // While one of these exists, no ticker sends a tick.
  class Pause {
   public:
    Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;
    ~Pause();
  };

  // For the message loop: the time to the next tick of any ticker, and the sending of one that is
  // due.
  static std::optional<int> MillisecondsToNextTick();
  static bool SendDueTick();

 private:
  // Nothing while a tick may not be sent.
  std::optional<int> MillisecondsToTick() const;

  CWindow* window_ = nullptr;
  int period_ms_ = 0;
  std::optional<uint32_t> last_tick_;
  uint64_t run_ = 0;
  bool in_flight_ = false;
  CTickerThread* next_running_ = nullptr;
};

}  // namespace tarnwick
