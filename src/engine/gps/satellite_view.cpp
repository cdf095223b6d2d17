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

bool IsWithin(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// One hexadecimal digit; any other text names no signal that could be told apart.
int SignalId(std::string_view field) {
  if (field.size() != 1) return SignalGroups::NO_SIGNAL_ID;
  const char digit = field.front();
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return SignalGroups::NO_SIGNAL_ID;
}

// The order in which satellites earn a place in a table too small for all in view.
bool IsStronger(const GpsSatellite& a, const GpsSatellite& b) {
  if (a.signal != b.signal) return a.signal > b.signal;
  if (a.used != b.used) return a.used;
  return a.number < b.number;
}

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
  // A group half read belongs to the cycle of this list; the table waits for it.
  if (next_sentence_ == 0) Merge();
}

void SatelliteView::TakeGsv(const NmeaSentence& sentence) {
  int value_count = sentence.FieldCount() - 1;
  // From NMEA 4.10 on, a last value names the signal that was measured.
  int signal = SignalGroups::NO_SIGNAL_ID;
  if ((value_count - GSV_HEADER_VALUES) % GSV_VALUES_PER_SATELLITE == 1) {
    signal = SignalId(sentence.Field(value_count));
    --value_count;
  }
  // A sentence without a satellite is one only when it says that none is in view.
  const bool names_none = value_count == GSV_HEADER_VALUES;
  if (!names_none && !IsWithin(value_count, GSV_MIN_VALUES, GSV_MAX_VALUES)) return SkipGsv();
  std::array<int32_t, GSV_MAX_VALUES> values = {};
  for (int i = 0; i < value_count; ++i) {
    const auto value = ParseNmeaInteger(sentence.Field(i + 1), GpsSatellite::UNKNOWN);
    if (!value) return SkipGsv();
    values[i] = *value;
  }
  const int32_t group_size = values[0];
  const int32_t ordinal = values[1];
  if ((names_none && values[2] != 0) || !IsWithin(group_size, 1, SignalGroups::MAX_SENTENCES) ||
      !IsWithin(ordinal, 1, SignalGroups::MAX_SENTENCES) ||
      !IsWithin(values[2], 0, SignalGroups::MAX_GROUP_SATELLITES)) {
    return SkipGsv();
  }

  if (ordinal == 1) {
    group_count_ = 0;
    group_size_ = group_size;
    group_signal_ = signal;
  } else if (ordinal != next_sentence_ || group_size != group_size_) {
    return SkipGsv();
  }
  for (int first = GSV_HEADER_VALUES; first + GSV_VALUES_PER_SATELLITE <= value_count;
       first += GSV_VALUES_PER_SATELLITE) {
    AddToGroup({values[first], values[first + GSV_SIGNAL_OFFSET]});
  }
  if (ordinal != group_size) {
    next_sentence_ = ordinal + 1;
    return;
  }
  next_sentence_ = 0;
  in_view_.Take(group_signal_, std::span(group_).first(group_count_));
  Merge();
}

// A satellite named twice is kept once, with its stronger signal, where the groups are joined.
void SatelliteView::AddToGroup(GpsSatellite satellite) {
  if (satellite.number <= 0) return;
  // Sentences come in order up to the group's size, so the group never outgrows its room.
  group_[group_count_++] = satellite;
}

void SatelliteView::Merge() {
  std::array<GpsSatellite, SignalGroups::MAX_IN_VIEW> entries;
  auto in_view = std::span(entries).first(in_view_.InView(entries));
  for (const int32_t number : std::span(used_).first(used_count_)) {
    const auto found = std::ranges::lower_bound(in_view, number, {}, &GpsSatellite::number);
    if (found == in_view.end() || found->number != number) return;
    found->used = true;
  }
  if (in_view.size() > MAX_SATELLITES) {
    std::ranges::partial_sort(in_view, in_view.begin() + MAX_SATELLITES, IsStronger);
    in_view = in_view.first(MAX_SATELLITES);
    std::ranges::sort(in_view, {}, &GpsSatellite::number);
  }
  table_.entries = {};
  std::ranges::copy(in_view, table_.entries.begin());
  table_.count = static_cast<int32_t>(in_view.size());
}

}  // namespace tarnwick
