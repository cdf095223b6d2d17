#pragma once

namespace tarnwick {

// SDL wakes its own event loop by sending an event to a window over a second connection. When that
// window is closed at the same moment, the server's complaint would end the program. This lets that
// one error pass. Call it once SDL's X11 driver runs; calling it again does no harm.
void OsIgnoreLateWakeUps();

}  // namespace tarnwick
