#pragma once

#include <optional>

#include "engine/road_sheet/instruction.h"
#include "resources/image_ids.h"

namespace tarnwick {

// Nothing for a departure, and for a direction that the kind of manoeuvre does not have. A
// roundabout's picture follows the direction, not the exit's number.
std::optional<PictogramId> PictogramOf(const CInstruction& instruction);

}  // namespace tarnwick
