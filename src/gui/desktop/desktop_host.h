#pragma once

#include "foundation/containers/array.h"
#include "foundation/core/geometry.h"

namespace tarnwick {

class CCanvas;

enum HostProperty {
  HOST_INPUT_PANEL_SHOWN = 0,  // answers in `flag`
  HOST_SHOW_INPUT_PANEL = 1,   // reads `flag`
  HOST_TASK_BAR_SHOWN = 2,     // answers in `flag`
  HOST_SHOW_TASK_BAR = 3,      // reads `flag`
  HOST_WORK_AREA = 4,          // answers in `area`
  HOST_ADDRESS_BOOK = 6,       // answers in `flag`
  HOST_SAVE_ADDRESS = 7,       // reads `address`; without one the address book is only opened
};

struct HostData {
  bool flag = false;
  Rect area = {0, 0, 0, 0};
  const CStringArray* address = nullptr;
};

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// What the desktop needs from the window it lives in. In return the host feeds input to
// CDesktop::Dispatch, calls CDesktop::OnTimerTick, and dispatches EVENT_REPAINT_ALL when its size
// has changed.
class CDesktopHost {
 public:
  virtual ScreenSize GetScreenSize() const = 0;
  // Shows the screen now.
  virtual void Present(const CCanvas& screen) = 0;
  // Between the two, all mouse input comes to the window, even from outside it.
  virtual void BeginCapture() = 0;
  virtual void EndCapture() = 0;
  // May be called from inside a tick.
  virtual void SetTickPeriod(int milliseconds) = 0;
  // The default suits a desktop computer: no input panel, task bar or address book, and the whole
  // screen to work in.
  virtual void Control(HostProperty property, HostData& data);
  // Waits for one message and dispatches it. False when the program is quitting.
  virtual bool WaitAndDispatch() = 0;
  // Dispatches all messages that wait. False when the program is quitting, which stays pending.
  virtual bool DispatchPending() = 0;

 protected:
  ~CDesktopHost() = default;
};

}  // namespace tarnwick
