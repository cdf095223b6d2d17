// SIGTERM and SIGINT as a request to quit in good order.
#pragma once

namespace tarnwick {

// From now on the two signals no longer end the process.
void OsCatchQuitSignals();

// True from the first such signal on.
bool OsQuitSignalled();

}  // namespace tarnwick
