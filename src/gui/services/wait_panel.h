#pragma once

namespace tarnwick {

// Shows or hides the handheld layout's "Please wait..." panel, which stays in front of everything.
// Calls nest: the panel goes with the last that matches the first.
void ShowWaitPanel(bool on);

}  // namespace tarnwick
