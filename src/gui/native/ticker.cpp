#include "gui/native/ticker.h"

#include <algorithm>

#include "gui/native/window.h"
#include "platform/clock.h"

namespace tarnwick {
namespace {

CTickerThread* first_running = nullptr;
uint64_t runs_started = 0;
int pauses = 0;

}  // namespace

CTickerThread::Pause::Pause() { ++pauses; }

CTickerThread::Pause::~Pause() { --pauses; }

void CTickerThread::Start(CWindow& window, int period_ms) {
  Stop();
  window_ = &window;
  period_ms_ = std::max(period_ms, 1);
  last_tick_.reset();
  run_ = ++runs_started;
  in_flight_ = false;
  next_running_ = first_running;
  first_running = this;
}

void CTickerThread::Stop() {
  if (!window_) return;
  window_ = nullptr;
  CTickerThread** link = &first_running;
  while (*link != this) link = &(*link)->next_running_;
  *link = next_running_;
}

void CTickerThread::SetPeriod(int period_ms) {
  if (window_) Start(*window_, period_ms);
}

std::optional<int> CTickerThread::MillisecondsToTick() const {
  if (in_flight_ || pauses > 0) return std::nullopt;
  if (!last_tick_) return 0;
  return period_ms_ - static_cast<int>(std::min<uint32_t>(OsTickCount() - *last_tick_, period_ms_));
}

std::optional<int> CTickerThread::MillisecondsToNextTick() {
  std::optional<int> soonest;
  for (const CTickerThread* ticker = first_running; ticker; ticker = ticker->next_running_) {
    const std::optional<int> wait = ticker->MillisecondsToTick();
    if (wait && (!soonest || *wait < *soonest)) soonest = wait;
  }
  return soonest;
}

bool CTickerThread::SendDueTick() {
  CTickerThread* ticker = first_running;
  while (ticker && ticker->MillisecondsToTick() != 0) ticker = ticker->next_running_;
  if (!ticker) return false;

  const uint64_t run = ticker->run_;
  ticker->last_tick_ = OsTickCount();
  ticker->in_flight_ = true;
  ticker->window_->SendMessage({MSG_TICKER});
  // The handler may have stopped, restarted or destroyed the ticker.
  for (ticker = first_running; ticker; ticker = ticker->next_running_) {
    if (ticker->run_ == run) ticker->in_flight_ = false;
  }
  return true;
}

}  // namespace tarnwick
