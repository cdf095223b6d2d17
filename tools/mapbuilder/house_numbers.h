#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mapsource/map_source.h"

namespace tarnwick {

inline bool HasNumbers(const HouseNumbers& side) { return !side[0].empty() || !side[1].empty(); }

// 12 for "12B"; nothing for a text that does not begin with a number.
std::optional<int> HouseNumberValue(const std::string& number);

// Shares the houses on one side of a road among its stretches, by their lengths, so that each house
// stands on exactly one. A stretch that gets no house has no numbers.
std::vector<HouseNumbers> ShareHouseNumbers(const HouseNumbers& side,
                                            std::span<const double> lengths);

}  // namespace tarnwick
