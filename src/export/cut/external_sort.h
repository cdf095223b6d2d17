#pragma once

#include "export/cut/progress_sink.h"
#include "foundation/store/store_array.h"

namespace tarnwick {

// The longest run that is sorted in memory; longer ranges are merged through the store.
inline constexpr int32_t MAX_SORT_RUN = 0x40001;

// The number of progress steps that sorting this many numbers makes.
int64_t SortCost(int32_t count);

// Sorts an array of signed 32-bit numbers, with room for a second one in the same store. False
// when a step says stop, which leaves the array useless.
bool SortIdTable(CStoreArray& numbers, CExportProgressSink& progress);

}  // namespace tarnwick
