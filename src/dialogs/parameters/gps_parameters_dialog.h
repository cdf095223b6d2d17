#pragma once

namespace tarnwick {

// Sets up and tests the program's GPS receiver. Changes take effect at once, and there is no
// Cancel. Without `allow_switching` the receiver cannot be switched on or off.
void RunGpsParametersDialog(bool allow_switching);

}  // namespace tarnwick
