#pragma once

#include "foundation/containers/array.h"

namespace tarnwick {

inline constexpr int STORAGE_CANCELLED = -1;
inline constexpr int STORAGE_MAIN_MEMORY = 0;

// Asks where on a Pocket PC a file is to go: one of the above, or a card's number, counted from 1.
int ChooseStorage(const CStringArray& cards);

}  // namespace tarnwick
