/*
 * Reads the number that begins a house number, and splits a side's range among stretches by
 * counting houses from 0 to last_house in proportion to the length covered so far.
 */
#include "mapbuilder/house_numbers.h"

#include <charconv>
#include <numeric>

namespace tarnwick {

std::optional<int> HouseNumberValue(const std::string& number) {
  constexpr unsigned LARGEST = 999'999'999;
  unsigned value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // The cap keeps the difference of two such values within int.
  if (result.ec != std::errc() || value > LARGEST) return std::nullopt;
  return static_cast<int>(value);
}

std::vector<HouseNumbers> ShareHouseNumbers(const HouseNumbers& side,
                                            std::span<const double> lengths) {
  std::vector<HouseNumbers> shares(lengths.size());
  if (!HasNumbers(side)) return shares;

  // Ends of one parity stand for every second number, others for all of them.
  const int first_number = *HouseNumberValue(side[0]);
  const int difference = *HouseNumberValue(side[1]) - first_number;
  const bool all_numbers = difference % 2 != 0;
  const int step = (all_numbers ? 1 : 2) * (difference < 0 ? -1 : 1);
  const int last_house = difference / step;
  const auto text = [&](int house) { return std::to_string(first_number + house * step); };

  const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
  double covered = 0;
  for (int stretch = 0, from = 0; stretch < std::ssize(lengths); ++stretch) {
    covered += lengths[stretch];
    int to = static_cast<int>(covered / total * last_house);
    if (to < from) continue;
    // For 1 to 10 over two equal lengths, `to` is first 4 and becomes 5, which gives 1 to 6 and 7
    // to 10. Here `from` stays even and last_house is odd, so the increment never passes
    // last_house.
    if (all_numbers && (to - from) % 2 == 0) ++to;  // or the share would read as one parity
    // The outer ends keep their own text, letters included.
    shares[stretch] = {from == 0 ? side[0] : text(from), to == last_house ? side[1] : text(to)};
    from = to + 1;
  }
  return shares;
}

}  // namespace tarnwick
