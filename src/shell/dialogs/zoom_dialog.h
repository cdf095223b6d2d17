#pragma once

#include <optional>

namespace tarnwick {

// Asks for a zoom level. Nothing when cancelled or left empty.
std::optional<int> RunZoomDialog(int zoom);

}  // namespace tarnwick
