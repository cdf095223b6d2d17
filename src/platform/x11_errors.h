// How the program takes what the X server reports. Xlib has one error handler and one handler for
// a lost connection for the whole process, whatever the connection and the thread, and its own
// handlers end the program. SDL wraps whatever handler it finds when it opens its connections, and
// puts that one back when it closes them, which is when the late reports of the last moments are
// read.
#pragma once

namespace tarnwick {

// No report of a failed request ends the program: they are late or stray by nature, such as a
// wake-up that SDL sends over its second connection to a window that has just been closed. A
// connection that is lost still ends it, with DISPLAY_LOST_EXIT_STATUS, after the hook below.
// Call it while SDL's video is not running, before SDL opens a connection: SDL wraps the handlers
// that it finds, and puts them back when it closes its connections.
void OsCatchXErrors();

inline constexpr int DISPLAY_LOST_EXIT_STATUS = 1;

// Run on the user-interface thread when a connection to the display is lost, before the program
// ends: it saves what can be saved without a display, and must not wait for the user. Another
// thread that notices the loss first leaves the user-interface thread ten seconds to notice it too
// and save, then ends the program. Nothing is run within the hook, nor in a forked copy of the
// process. Null for none.
void OsSetDisplayLostHook(void (*hook)());

}  // namespace tarnwick
