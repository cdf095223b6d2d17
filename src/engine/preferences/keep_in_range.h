#pragma once

#include <cstdint>

namespace tarnwick {

// Replaces a loaded field that lies outside lowest to highest.
template <typename T>
void KeepInRange(T& field, int64_t lowest, int64_t highest, T fallback) {
  if (field < lowest || field > highest) field = fallback;
}

}  // namespace tarnwick
