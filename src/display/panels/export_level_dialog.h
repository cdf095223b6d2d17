#pragma once

#include <cstdint>
#include <optional>

namespace tarnwick {

// Edits the bits of an export level. Nothing when cancelled.
std::optional<int32_t> RunExportLevelDialog(int32_t level);

}  // namespace tarnwick
