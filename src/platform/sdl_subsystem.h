// The one place that starts and stops SDL, shared by windows, clipboard and sound.
#pragma once

namespace tarnwick {

enum class SdlSubsystem { VIDEO, AUDIO };

// Starts a subsystem unless it runs already, and says whether it runs. Call it before each use; it
// is cheap. For the user-interface thread only, since starting changes state that SDL reads without
// a lock. VIDEO includes events. SDL installs no signal handlers: SIGINT, SIGTERM and SIGHUP are
// the window layer's to catch.
bool OsStartSdl(SdlSubsystem subsystem);

// Stops all of SDL at the end of the program, after `OsStopSounds` and after the last window.
void OsStopSdl();

}  // namespace tarnwick
