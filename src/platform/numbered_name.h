// Unique names made by counting, used inside the platform layer only.
#pragma once

#include <cerrno>
#include <optional>
#include <string>

namespace tarnwick {

// How many numbered names are tried before a folder counts as full of leftovers.
inline constexpr int MAX_NUMBERED_NAMES = 10000;

// Calls `create`, which must fail with EEXIST on a name that is taken, with the stem and 0, 1, 2...
// until it succeeds, and gives the name it took.
template <typename Create>
std::optional<std::string> CreateNumbered(const std::string& stem, Create create) {
  for (int number = 0; number < MAX_NUMBERED_NAMES; ++number) {
    std::string path = stem + std::to_string(number);
    if (create(path.c_str())) return path;
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

}  // namespace tarnwick
