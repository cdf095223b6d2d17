// A display of the test's own, with a user at it.
//
//   XDisplay display;
//   auto program = display.Start({"app/Tarnwick"});
//   const XWindow window = display.WaitForWindow("Korvane Tarnwick 2.2");
//   display.Click(window, {20, 10});
//   WritePng(*display.Screenshot(window), "menu.png");
//
// Input reaches a program in the order it was given, but later: wait for its effect with Eventually
// or WaitForOutput. What goes wrong here fails the running test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/geometry.h"
#include "gui/graphics/canvas.h"
#include "support/x11/child_process.h"

struct _XDisplay;

namespace tarnwick {

// A program's window, as it was when it was found.
struct XWindow {
  unsigned long id = 0;
  std::string title;
  Rect bounds;  // of the client area, on the screen
};

enum class WindowManager { NONE, OPENBOX };
enum class MouseButton { LEFT = 1, MIDDLE = 2, RIGHT = 3 };

class XDisplay {
 public:
  explicit XDisplay(WindowManager manager = WindowManager::NONE, int width = 1280,
                    int height = 960);
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;
  ~XDisplay();

  // Starts a program, or a function of the test, on this display. Let it go before the display. Its
  // locale is C.UTF-8 unless `environment` sets LC_ALL. A function starts without SDL and with
  // Xlib's own handlers of errors, as a program does.
  std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments,
                                      ChildProcess::Environment environment = {}) const;
  std::unique_ptr<ChildProcess> Start(const std::function<void()>& body,
                                      ChildProcess::Environment environment = {}) const;

  // As DISPLAY names it, such as ":3".
  const std::string& Name() const { return name_; }

  // The visible windows of programs, from back to front.
  std::vector<XWindow> Windows() const;
  // Waits until a window of this title is visible and has the keyboard.
  XWindow WaitForWindow(const std::string& title) const;
  // The window's client area as the screen shows it; without a window, the whole screen.
  ObjectRef<CCanvas> Screenshot(const XWindow& window) const;
  ObjectRef<CCanvas> Screenshot() const;

  // Points are in the window's client area.
  void MoveMouse(const XWindow& window, Point at) const;
  void Click(const XWindow& window, Point at, MouseButton button = MouseButton::LEFT) const;
  void DoubleClick(const XWindow& window, Point at) const;
  void Drag(const XWindow& window, Point from, Point to) const;
  // Where the pointer is; positive notches turn away from the user.
  void Wheel(int notches) const;

  // Keys by their X names, parted by blanks: "Tab ctrl+v Return".
  void Key(const std::string& names) const;
  void Type(const std::string& utf8) const;

  void SetClipboard(const std::string& utf8);
  std::string Clipboard() const;

  // What the close box does.
  void RequestClose(const XWindow& window) const;
  void Resize(const XWindow& window, int width, int height) const;
  // Behind the back of the window's program, which still takes it for its own.
  void Destroy(const XWindow& window) const;

  // Ends the server, as a desktop login may end without a word to its programs. Nothing else of the
  // display may be used after it.
  void StopServer();

  // Runs xdotool with arguments parted by blanks.
  void Xdotool(const std::string& arguments) const;

 private:
  ChildProcess::Environment OnThisDisplay(ChildProcess::Environment environment) const;
  // The file that holds the cookie: a display of the test's own is not there for whichever other
  // program happens to name its number, which the server takes over from the last to have ended.
  std::string Authority() const;
  std::string AuthorityRecord() const;
  static std::string RandomCookie();
  // Runs a program to its end and returns its output.
  std::string Run(const std::vector<std::string>& arguments) const;
  Rect BoundsOf(unsigned long window) const;
  std::string Property(unsigned long window, const char* name) const;
  void CollectWindows(unsigned long parent, std::vector<XWindow>& windows) const;
  ObjectRef<CCanvas> Capture(const Rect& area) const;

  TempFolder folder_;
  std::string cookie_ = RandomCookie();
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> manager_;
  std::unique_ptr<ChildProcess> clipboard_owner_;
  std::string name_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace tarnwick
