// The message loop of the user-interface thread. Loops may nest; each of them delivers input,
// paints what is marked and sends the ticks that are due.
#pragma once

namespace tarnwick {

class CWindow;
class OsInstanceLock;

// Sleeps until there is something to deliver, for a moment at most, and delivers it. False, at
// once, when the program is quitting.
bool WaitAndDispatchMessage();

// The same for a window that must be answered even while the program is ending of its own accord:
// false only after SIGTERM, SIGINT or SIGHUP.
bool WaitAndDispatchUnlessSignalled();

// Delivers what is waiting and never sleeps. False when the program is quitting.
bool DispatchPendingMessages();

// Makes every loop end, as SIGTERM, SIGINT and SIGHUP do once a window exists. It stays in force,
// so that nested loops unwind one after the other and the program can save its state.
void PostQuit();
bool IsQuitting();

// Brings a created window to the front whenever a second start of the program asks the lock for it.
// The lock must outlive the window.
void RaiseOnSecondStart(CWindow& window, OsInstanceLock& lock);

}  // namespace tarnwick
