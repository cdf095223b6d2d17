// The one place that starts and stops SDL, shared by windows, clipboard and sound.
#pragma once

namespace tarnwick {

enum class SdlSubsystem { VIDEO, AUDIO };

// Starts a subsystem unless it runs already, and says whether it runs. Call it before each use; it
// is cheap. VIDEO, which includes events, belongs to the user-interface thread. SDL installs no
// signal handlers: SIGINT and SIGTERM are the window layer's to catch.
bool OsStartSdl(SdlSubsystem subsystem);

// Sets SDL's hints, which every thread reads without a lock. `OsStartSdl` does it too, but the
// user-interface thread must have done it before a second thread uses SDL.
void OsPrepareSdl();

// Stops all of SDL at the end of the program, after `OsStopSounds` and after the last window.
void OsStopSdl();

}  // namespace tarnwick
