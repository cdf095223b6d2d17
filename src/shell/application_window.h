#pragma once

#include "gui/desktop/desktop_window.h"
#include "shell/frame/main_frame.h"

namespace tarnwick {

// Also the name of the lock that keeps the program to one instance.
inline constexpr char APPLICATION_WINDOW_CLASS[] = "QvApplicationWindow";
inline constexpr char APPLICATION_TITLE[] = "Korvane Tarnwick 2.2";

// The program's one window, in which the main frame and all dialogs are drawn.
class CApplicationWindow : public CDesktopWindow {
 public:
  WindowClassParams GetClassParams() const override {
    return {APPLICATION_WINDOW_CLASS, WINDOW_RESIZABLE};
  }

  // The main loop: returns when the frame is closed or the program is told to quit.
  void RunMainFrame(const String& map_path);
  // When the display is lost: saves the open map's state, which needs no display.
  void SaveMapForAbruptEnd();

 protected:
  void OnCreate() override;

 private:
  ObjectRef<CMainFrame> main_frame_;
};

}  // namespace tarnwick
