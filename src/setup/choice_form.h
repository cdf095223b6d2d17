#pragma once

#include <optional>

namespace tarnwick {

enum class Handheld { PALM, POCKET_PC };

// Asks which kind of device to install onto; nothing when the user chooses none.
std::optional<Handheld> ChooseHandheld();

}  // namespace tarnwick
