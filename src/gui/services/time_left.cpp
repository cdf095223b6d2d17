/*
 * Projects the time already spent onto the work that remains. Update counts that time in units of
 * one estimate and writes a new text with every tenth estimate.
 */
#include "gui/services/time_left.h"

#include "foundation/core/text.h"
#include "platform/clock.h"

namespace tarnwick {
namespace {

constexpr int MILLISECONDS_PER_SECOND = 1000;
constexpr int ESTIMATES_PER_TEXT = 10;

String DurationText(int64_t seconds) {
  const auto number = [](int64_t value) { return StrFromInt(static_cast<int32_t>(value)); };
  const int64_t minutes = seconds / 60;
  return number(minutes / 60) + ":" + number(minutes % 60) + ":" + number(seconds % 60);
}

}  // namespace

void TimeLeftEstimate::Restart() {
  start_tick_.reset();
  last_units_ = 0;
  estimate_count_ = 0;
}

bool TimeLeftEstimate::Update(int position, int maximum) {
  if (!start_tick_) {
    start_tick_ = OsTickCount();
    return false;
  }
  // At 10 estimates a second a unit is 100 ms, so 250 ms count as 2.
  const int64_t units =
      (OsTickCount() - *start_tick_) / (MILLISECONDS_PER_SECOND / estimates_per_second_);
  if (units <= last_units_) return false;
  last_units_ = units;
  if (position <= 0) return false;

  if (++estimate_count_ % ESTIMATES_PER_TEXT == 0) {
    const int64_t seconds_spent = units / estimates_per_second_;
    // 30 seconds spent at position 25 of 100 give 30 * 75 / 25 = 90 seconds, shown as 0:1:30.
    text_ = DurationText(seconds_spent * (int64_t{maximum} - position) / position);
  }
  return true;
}

}  // namespace tarnwick
