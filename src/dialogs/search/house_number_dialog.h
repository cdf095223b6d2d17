#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "mapdb/map_database.h"

namespace tarnwick {

// Lets the user choose among the house numbers of a street. The result is a signed segment that
// starts at the number, 0 for a street without numbers, and nothing when cancelled.
std::optional<int32_t> RunHouseNumberDialog(const ObjectRef<CMapDatabase>& map,
                                            const CIntArray& street);

}  // namespace tarnwick
