/*
 * Plays the host window and the user for a real CDesktop. Each input becomes a task for the UI
 * thread, and the test goes on once that task has ended or waits in a modal loop. Such a loop
 * calls WaitAndDispatch, which runs the next input inside it, so dialogs nest as in the program.
 * Time moves only through the fake clock, and the screen is read by looking for drawn text.
 */
#include "support/gui/test_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "foundation/core/code_page.h"
#include "foundation/locale/messages.h"
#include "gui/desktop/app_desktop.h"
#include "gui/graphics/ui_text.h"
#include "gui/services/message_box.h"
#include "support/graphics/image_file.h"
#include "support/gui/screen_text.h"

namespace tarnwick {
namespace {

constexpr uint32_t DOUBLE_CLICK_TIME = 300;

uint32_t ModifierOfButton(EventType button) {
  if (button == EVENT_LEFT_DOWN || button == EVENT_LEFT_UP) return MOUSE_LEFT_BUTTON;
  if (button == EVENT_RIGHT_DOWN || button == EVENT_RIGHT_UP) return MOUSE_RIGHT_BUTTON;
  return MOUSE_MIDDLE_BUTTON;
}

uint32_t ModifierOfKey(int key) {
  if (key == KEY_SHIFT) return MOUSE_SHIFT;
  if (key == KEY_CONTROL) return MOUSE_CONTROL;
  return 0;
}

}  // namespace

// The desktop gets this object as its host, so the size is set before the desktop is made.
TestDesktop::TestDesktop(int width, int height) : size_{width, height} {
  desktop_ = MakeRef<CDesktop>(this);
  AppDesktop = desktop_.Get();
}

TestDesktop::~TestDesktop() {
  // Ends the waiting modal loops while the desktop still exists. The globals are then reset, so
  // that the next test starts without them.
  Quit();
  AppDesktop = nullptr;
  HandheldLayout = false;
}

void TestDesktop::Start(const std::function<void()>& code) { thread_.Run(code); }

// False tells the modal loop to end. Outside the UI thread there would be no test left to hand
// over the next task, so that case fails the test instead of hanging.
bool TestDesktop::WaitAndDispatch() {
  if (quitting_) return false;
  if (!thread_.IsCurrent()) {
    ADD_FAILURE() << "A modal loop was entered outside TestDesktop::Start";
    return false;
  }
  // The depth stays raised while the task runs, so a dialog that the task opens from a first one
  // makes it 2.
  ++modal_depth_;
  thread_.RunNextTask();
  --modal_depth_;
  return !quitting_;
}

bool TestDesktop::DispatchPending() {
  // The flag is read again after the callback, which may itself have quit the program.
  if (while_busy_ && !quitting_) while_busy_();
  return !quitting_;
}

void TestDesktop::Send(const Event& event) {
  // The event is copied, because its task can outlast this call when it enters a modal loop.
  Start([this, event] { desktop_->Dispatch(event); });
}

void TestDesktop::MoveTo(Point point) {
  // The new position is stored before the event is sent, which reads it from there. Moving to the
  // same point sends nothing.
  if (std::exchange(pointer_, point) != point) SendMouse(EVENT_MOUSE_MOVE);
}

void TestDesktop::Press(Point point, EventType button) {
  MoveTo(point);
  modifiers_ |= ModifierOfButton(button);
  SendMouse(button);
}

void TestDesktop::Release(Point point, EventType button) {
  MoveTo(point);
  // Cleared before sending, so a button's up event no longer lists that button as held, while its
  // down event does.
  modifiers_ &= ~ModifierOfButton(button);
  SendMouse(button);
}

void TestDesktop::Click(Point point) {
  // With the last click at 1'000'000 and the clock at 1'000'200, the clock jumps to 1'000'301,
  // just past the limit.
  if (last_click_ && OsTickCount() - *last_click_ <= DOUBLE_CLICK_TIME) {
    SetTime(*last_click_ + DOUBLE_CLICK_TIME + 1);
  }
  last_click_ = OsTickCount();
  Drag(point, point);
}

void TestDesktop::Click(std::string_view text) {
  const CWidget* control = Active() ? FindByCaption(Active()->ClientNode(), text) : nullptr;
  if (control) return Click(*control);
  if (const std::optional<Rect> place = FindText(text)) return Click(place->Centre());
  ADD_FAILURE() << "Nothing on the screen reads \"" << text << '"';
}

void TestDesktop::DoubleClick(Point point) {
  Click(point);
  // Goes around the check in Click, and the clock stands still in between, so the second press
  // falls within the double-click time.
  Drag(point, point);
}

void TestDesktop::RightClick(Point point) {
  Press(point, EVENT_RIGHT_DOWN);
  Release(point, EVENT_RIGHT_UP);
}

void TestDesktop::Drag(Point from, Point to) {
  Press(from);
  // The stop halfway gives the program a move with the button held before the final one. When both
  // ends are the same point, no move is sent here.
  MoveTo(RectAround(from, to).Centre());
  Release(to);
}

void TestDesktop::KeyDown(int key) {
  modifiers_ |= ModifierOfKey(key);
  Send({EVENT_KEY_DOWN, key});
}

void TestDesktop::KeyUp(int key) {
  modifiers_ &= ~ModifierOfKey(key);
  Send({EVENT_KEY_UP, key});
}

void TestDesktop::Key(int key) {
  KeyDown(key);
  if (key == KEY_BACKSPACE || key == KEY_TAB || key == KEY_RETURN || key == KEY_ESCAPE) Char(key);
  KeyUp(key);
}

void TestDesktop::Type(std::string_view text) {
  // Without the cast, characters above 127 could become negative where char is signed.
  for (const char character : FromUtf8(text)) Char(static_cast<uint8_t>(character));
}

void TestDesktop::Resize(int width, int height) {
  size_ = {width, height};
  Send(EVENT_REPAINT_ALL);
}

void TestDesktop::CloseWindow() {
  Start([this] { desktop_->CloseFrontMost(); });
}

void TestDesktop::Quit() {
  // Set by a task, so that the innermost waiting loop wakes up, sees the flag and returns false.
  // The loops around it then end in turn.
  Start([this] { quitting_ = true; });
}

void TestDesktop::SetTickPeriod(int milliseconds) {
  tick_period_ = milliseconds;
  next_tick_ = OsTickCount() + milliseconds;
}

void TestDesktop::SetTime(uint32_t milliseconds) {
  clock_.Advance(milliseconds - OsTickCount());
  // The next tick becomes due at this very time, so even Advance(0) afterwards gives one.
  next_tick_ = milliseconds;
}

void TestDesktop::Advance(int milliseconds) {
  const uint32_t end = OsTickCount() + milliseconds;
  // The signed difference stays right when the 32-bit clock wraps. With a period of 100 and the
  // next tick due in 100, Advance(250) ticks at 100 and 200 and ends at 250.
  while (static_cast<int32_t>(end - next_tick_) >= 0) {
    SetTime(next_tick_);
    // Moved on before the tick, so that a period set during the tick has the last word.
    next_tick_ += tick_period_;
    Tick();
  }
  clock_.Advance(end - OsTickCount());
}

// As in the real window, a modal loop inside a tick gets no further ticks.
void TestDesktop::Tick() {
  if (std::exchange(tick_in_flight_, true)) return;
  // The flag is cleared inside the task, so it stays set for as long as a modal loop opened by the
  // tick is waiting.
  Start([this] {
    desktop_->OnTimerTick();
    tick_in_flight_ = false;
  });
}

std::vector<Colour> TestDesktop::Pixels() const {
  const CSurface& surface = Screen().Surface();
  std::vector<Colour> pixels;
  for (int y = 0; y < surface.Height(); ++y) {
    pixels.insert(pixels.end(), surface.Row(y), surface.Row(y) + surface.Width());
  }
  return pixels;
}

bool TestDesktop::IsScreenUpToDate() {
  const std::vector<Colour> before = Pixels();
  desktop_->Damage(nullptr, desktop_->GetScreenRect());
  desktop_->FlushRepaint();
  return Pixels() == before;
}

std::optional<Rect> TestDesktop::FindText(std::string_view text) const {
  const Rect screen = desktop_->GetScreenRect();
  const Rect active = Active() ? Active()->GetRect() : screen;
  const std::optional<Rect> place = FindTextOnCanvas(Screen(), active, FromUtf8(text));
  // The second search is skipped when the first one succeeded or already covered the whole screen.
  return place || active == screen ? place : FindTextOnCanvas(Screen(), screen, FromUtf8(text));
}

bool TestDesktop::Shows(const CWidget& widget, std::string_view text) const {
  return FindTextOnCanvas(Screen(), widget.GetRectOnDesktop(), FromUtf8(text)).has_value();
}

bool TestDesktop::ShowsMessage(int message) const {
  if (!Active() || modal_depth_ == 0) return false;
  String rest = Message(message);
  for (;;) {
    // The message is wrapped as the message box wraps it, because FindText can only find text
    // within one line. Each line must show, and an empty one means that nothing is left.
    const String line = NextWrappedLine(UI_FONT_NORMAL, rest, MessageBoxWrapWidth(size_.width));
    if (line.IsEmpty()) return true;
    if (!Shows(*Active(), ToUtf8(line))) return false;
  }
}

void TestDesktop::SaveScreenshot(const std::string& name) const {
  const char* folder = std::getenv("TARNWICK_SCREENSHOTS");
  if (folder) WritePng(Screen(), std::string(folder) + "/" + name + ".png");
}

CWidget* TestDesktop::FindByCaption(const CDesktopNode* root, std::string_view caption) const {
  for (auto* frame = desktop_->FirstChild(root); frame; frame = desktop_->NextSibling(frame)) {
    CWidget* widget = frame->Owner();
    // Skipping a hidden widget skips its children too, whatever their own visibility.
    if (!widget || !widget->IsVisible()) continue;
    if (widget->GetCaption() == FromUtf8(caption)) return widget;
    if (CWidget* found = FindByCaption(widget->ClientNode(), caption)) return found;
  }
  return nullptr;
}

CWidget* TestDesktop::FindChildAt(const CWidget& parent, Point point) const {
  CWidget* front_most = nullptr;
  for (CWidget* child : Children(parent)) {
    // The children come from back to front, so the last hit is the one on top.
    if (child->IsVisible() && PointInRect(point, child->GetRect())) front_most = child;
  }
  return front_most;
}

std::vector<CWidget*> TestDesktop::Children(const CWidget& parent) const {
  std::vector<CWidget*> children;
  for (const CDesktopNode* frame = desktop_->FirstChild(parent.ClientNode()); frame;
       frame = desktop_->NextSibling(frame)) {
    children.push_back(frame->Owner());
  }
  // The desktop lists siblings from front to back.
  std::ranges::reverse(children);
  return children;
}

}  // namespace tarnwick
