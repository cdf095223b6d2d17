#pragma once

namespace tarnwick {

// Asks for a folder on the Pocket PC and installs into it. After a failure the form stays open for
// another try; false when the user leaves it at that.
bool RunPocketPcSetup();

}  // namespace tarnwick
