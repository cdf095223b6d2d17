#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/desktop/desktop.h"
#include "gui/desktop/widget.h"
#include "gui/graphics/canvas.h"
#include "platform/window/keys.h"
#include "support/fake_clock.h"
#include "support/gui/ui_thread.h"

namespace tarnwick {

// A real CDesktop, installed as AppDesktop, with a fake clock and a test in the place of the user.
// Declare it before the widgets, and let every modal loop end before they go.
//
// Tests read from top to bottom even across modal loops: Start and every input return as soon as
// the program waits for the user again, however deep in dialogs that is.
//
//   TestDesktop ui;
//   bool yes = false;
//   ui.Start([&] { yes = ShowYesNo(question); });
//   EXPECT_TRUE(ui.ShowsMessage(question));
//   ui.Click("Yes");
//   EXPECT_EQ(ui.ModalDepth(), 0);
//   EXPECT_TRUE(yes);
//
// Points are screen coordinates, and texts are UTF-8.
class TestDesktop : public CDesktopHost {
 public:
  explicit TestDesktop(int width = 840, int height = 640);
  // Quits the modal loops that are still running.
  virtual ~TestDesktop();

  CDesktop* Desktop() const { return desktop_.Get(); }

  // --- Running the program

  // Runs code that may open a modal form.
  void Start(const std::function<void()>& code);
  // The number of modal loops that are waiting for the user.
  int ModalDepth() const { return modal_depth_; }
  // Called whenever long work dispatches pending messages: the place to let time pass, look at the
  // progress dialog or click Cancel.
  void WhileBusy(std::function<void()> action) { while_busy_ = std::move(action); }

  // --- The user

  void Send(const Event& event);
  // Each moves the pointer there first. The buttons and keys that are held become the modifiers.
  void MoveTo(Point point);
  void Press(Point point, EventType button = EVENT_LEFT_DOWN);
  void Release(Point point, EventType button = EVENT_LEFT_UP);
  // Two clicks never make a double click: the clock skips ahead between them if need be.
  void Click(Point point);
  // On its middle, or on a point of its client area.
  void Click(const CWidget& widget) { Click(widget.GetRectOnDesktop().Centre()); }
  void Click(const CWidget& widget, Point point) { Click(widget.ClientToDesktop(point)); }
  // On the control with this caption, else on this text as FindText sees it: a menu title or item,
  // a tab, a row of a list. Fails the test when there is neither.
  void Click(std::string_view text);
  void DoubleClick(Point point);
  void RightClick(Point point);
  void Drag(Point from, Point to);
  // Negative towards the user.
  void Wheel(int notches) { Send({EVENT_WHEEL, notches * WHEEL_NOTCH}); }

  void KeyDown(int key);
  void KeyUp(int key);
  // Down and up, with the character of Backspace, Tab, Return and Escape between.
  void Key(int key);
  // Sends characters only; CHAR_PASTE and its like go through Char.
  void Type(std::string_view text);
  void Char(int character) { Send({EVENT_CHAR, character}); }

  void Resize(int width, int height);
  // The close box of the host window.
  void CloseWindow();
  // As on SIGTERM. It stays in force.
  void Quit();

  // --- Time

  // Lets time pass, with the ticks that the real window would get.
  void Advance(int milliseconds);
  // Sets the clock without a tick.
  void SetTime(uint32_t milliseconds);

  // --- The screen

  const CCanvas& Screen() const { return desktop_->GetScreenCanvas(); }
  Colour PixelAt(Point point) const { return Screen().GetPixel(point.x, point.y); }
  Colour PixelAt(const CWidget& widget, Point point) const {
    return PixelAt(widget.ClientToDesktop(point));
  }
  std::vector<Colour> Pixels() const;
  // Repaints everything; false when that changed a pixel, so that some damage had been missed.
  bool IsScreenUpToDate();
  // Where the text can be read, unclipped: in the active widget if it is there, else anywhere.
  std::optional<Rect> FindText(std::string_view text) const;
  bool Shows(std::string_view text) const { return FindText(text).has_value(); }
  // Only inside this widget's rectangle.
  bool Shows(const CWidget& widget, std::string_view text) const;
  // Whether the active widget is a message box with this message of the message list.
  bool ShowsMessage(int message) const;
  // Writes NAME.png into the folder that TARNWICK_SCREENSHOTS names; nothing when that is unset.
  void SaveScreenshot(const std::string& name) const;

  // --- Finding widgets. The caller knows their classes.

  // The front-most visible top-level widget, or null.
  template <typename T = CWidget>
  T* Active() const {
    const CDesktopNode* node = desktop_->FrontMostVisible();
    return static_cast<T*>(node ? node->Owner() : nullptr);
  }
  // The front-most widget on the screen with this caption, or null.
  template <typename T = CWidget>
  T* Find(std::string_view caption) const {
    return static_cast<T*>(FindByCaption(nullptr, caption));
  }
  // The visible child at a point of the parent's client area, or null.
  template <typename T = CWidget>
  T* ChildAt(const CWidget& parent, Point point) const {
    return static_cast<T*>(FindChildAt(parent, point));
  }
  // From the back to the front, which is the order of their making unless some were raised.
  std::vector<CWidget*> Children(const CWidget& parent) const;

  // --- What the host was asked

  int PresentCount() const { return present_count_; }
  bool IsCapturing() const { return capturing_; }
  int TickPeriod() const { return tick_period_; }

 private:
  ScreenSize GetScreenSize() const override { return size_; }
  void Present(const CCanvas& /*screen*/) override { ++present_count_; }
  void BeginCapture() override { capturing_ = true; }
  void EndCapture() override { capturing_ = false; }
  void SetTickPeriod(int milliseconds) override;
  bool WaitAndDispatch() override;
  bool DispatchPending() override;

  void SendMouse(EventType type) { Send({type, MouseEvent{pointer_.x, pointer_.y, modifiers_}}); }
  void Tick();
  CWidget* FindByCaption(const CDesktopNode* root, std::string_view caption) const;
  CWidget* FindChildAt(const CWidget& parent, Point point) const;

  ScreenSize size_;
  FakeClock clock_{1'000'000};
  uint32_t next_tick_ = 0;
  int tick_period_ = 0;
  bool tick_in_flight_ = false;
  std::optional<uint32_t> last_click_;
  Point pointer_ = {-1, -1};
  uint32_t modifiers_ = 0;
  int present_count_ = 0;
  bool capturing_ = false;
  bool quitting_ = false;
  int modal_depth_ = 0;
  std::function<void()> while_busy_;
  ObjectRef<CDesktop> desktop_;
  UiThread thread_;
};

}  // namespace tarnwick
