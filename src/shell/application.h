// The order in which the parts of the program come to life and go away again.
#pragma once

#include "engine/gps/gps_receiver.h"
#include "foundation/core/fatal.h"

namespace tarnwick {

class OsInstanceLock;

// All that the main frame needs besides a desktop: the preferences, the POI category model, the GPS
// receiver and the progress dialog. Its end writes the POI file and the preferences, and so does a
// loss of the display while it lives, before the program ends.
class ApplicationServices {
 public:
  // Without a receiver it makes the one that reads the system's serial ports.
  explicit ApplicationServices(ObjectRef<CGpsReceiver> receiver = nullptr);
  ApplicationServices(const ApplicationServices&) = delete;
  ApplicationServices& operator=(const ApplicationServices&) = delete;
  ~ApplicationServices();
};

// The fatal-error hook that RunGuarded installs: saves what the run below says may be saved, then
// tells the user and ends the process.
[[noreturn]] void OnFatalError(FatalError code);

// The whole run, during which a fatal error ends the process with a message box and saves nothing.
// Damage found in a map is not the user's files' fault, though: first the receiver's settings, the
// POI file and the preferences are saved as at a normal end, the preferences naming the last map
// that opened whole. Not when the POI file was being read or written then, where the fault may lie;
// in the middle of a change to it, it is left for its backup to undo at the next start. False when
// there is no display.
bool RunGuarded(OsInstanceLock& instance);

}  // namespace tarnwick
