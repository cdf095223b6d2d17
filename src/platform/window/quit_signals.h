// SIGTERM, SIGINT and SIGHUP (a closed terminal) as a request to quit in good order.
#pragma once

namespace tarnwick {

// From now on the three signals no longer end the process. SIGHUP stays ignored where the program
// was started to outlive its terminal (nohup).
void OsCatchQuitSignals();

// True from the first such signal on.
bool OsQuitSignalled();

}  // namespace tarnwick
