#include "engine/gps/satellite_view.h"

#include <algorithm>
#include <span>

namespace tarnwick {
namespace {

constexpr int GSA_FIX_KIND_FIELD = 2;

// A GSV sentence has three values about its group, then four for each of up to four satellites.
constexpr int GSV_HEADER_VALUES = 3;
constexpr int GSV_VALUES_PER_SATELLITE = 4;
constexpr int GSV_SIGNAL_OFFSET = 3;
constexpr int GSV_MIN_VALUES = GSV_HEADER_VALUES + GSV_VALUES_PER_SATELLITE;
constexpr int GSV_MAX_VALUES = GSV_HEADER_VALUES + 4 * GSV_VALUES_PER_SATELLITE;
constexpr int GSV_MAX_SENTENCES = 3;

bool IsWithin(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

void SatelliteView::TakeGsa(const NmeaSentence& sentence) {
  const int kind = sentence.Initial(GSA_FIX_KIND_FIELD) - '1';
  if (!IsWithin(kind, FIX_NONE, FIX_3D) || !HasWholeSatelliteList(sentence)) return;

  std::array<int32_t, MAX_SATELLITES> used = {};
  int count = 0;
  for (int slot = 0; slot < MAX_SATELLITES; ++slot) {
    const std::optional<int32_t> number =
        ParseNmeaInteger(sentence.Field(GSA_FIRST_SATELLITE_FIELD + slot), GpsSatellite::UNKNOWN);
    if (!number) return;
    if (*number != GpsSatellite::UNKNOWN) used[count++] = *number;
  }
  used_ = used;
  used_count_ = count;
  table_.fix_kind = static_cast<FixKind>(kind);
  if (in_view_whole_) Merge();
}

void SatelliteView::TakeGsv(const NmeaSentence& sentence) {
  int value_count = sentence.FieldCount() - 1;
  // From NMEA 4.10 on, a last value names the signal that was measured; the table has no use for
  // it, and it would otherwise make a sentence of four satellites too long.
  if ((value_count - GSV_HEADER_VALUES) % GSV_VALUES_PER_SATELLITE == 1) --value_count;
  if (!IsWithin(value_count, GSV_MIN_VALUES, GSV_MAX_VALUES)) return SkipGsv();
  std::array<int32_t, GSV_MAX_VALUES> values = {};
  for (int i = 0; i < value_count; ++i) {
    const auto value = ParseNmeaInteger(sentence.Field(i + 1), GpsSatellite::UNKNOWN);
    if (!value) return SkipGsv();
    values[i] = *value;
  }
  const int32_t group_size = values[0];
  const int32_t ordinal = values[1];
  if (!IsWithin(group_size, 1, GSV_MAX_SENTENCES) || !IsWithin(ordinal, 1, GSV_MAX_SENTENCES) ||
      !IsWithin(values[2], 0, MAX_SATELLITES)) {
    return SkipGsv();
  }

  if (ordinal == 1) {
    in_view_count_ = 0;
    in_view_whole_ = false;
    group_size_ = group_size;
  } else if (ordinal != next_sentence_ || group_size != group_size_) {
    return SkipGsv();
  }
  for (int first = GSV_HEADER_VALUES;
       first + GSV_VALUES_PER_SATELLITE <= value_count && in_view_count_ < MAX_SATELLITES;
       first += GSV_VALUES_PER_SATELLITE) {
    in_view_[in_view_count_++] = {values[first], values[first + GSV_SIGNAL_OFFSET]};
  }
  if (ordinal != group_size) {
    next_sentence_ = ordinal + 1;
    return;
  }
  next_sentence_ = 0;
  in_view_whole_ = true;
  std::ranges::sort(std::span(in_view_).first(in_view_count_), {}, &GpsSatellite::number);
  Merge();
}

void SatelliteView::Merge() {
  std::array<GpsSatellite, MAX_SATELLITES> entries = in_view_;
  const auto in_view = std::span(entries).first(in_view_count_);
  for (const int32_t number : std::span(used_).first(used_count_)) {
    const auto found = std::ranges::find(in_view, number, &GpsSatellite::number);
    if (found == in_view.end()) return;
    found->used = true;
  }
  table_.entries = entries;
  table_.count = in_view_count_;
}

}  // namespace tarnwick
