#pragma once

#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

// Lists map files by their names and returns the path of the chosen one.
std::optional<String> RunMapChooser(const CStringArray& paths);

}  // namespace tarnwick
