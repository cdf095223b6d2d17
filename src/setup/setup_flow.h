#pragma once

namespace tarnwick {

// Looks for the desktop software of each kind of handheld, asks which is meant when both are there,
// and installs. False when an installation failed or its window could not be shown; having no such
// software, or cancelling, is no failure. From here on a fatal error is shown to the user before it
// ends the program.
bool RunSetup();

}  // namespace tarnwick
