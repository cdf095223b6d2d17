// The drawn desktop in a real window, with real input.
#include "gui/desktop/desktop_window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

#include "foundation/core/code_page.h"
#include "foundation/locale/messages.h"
#include "gui/controls/edit_field.h"
#include "gui/desktop/app_desktop.h"
#include "gui/desktop/menu_bar.h"
#include "gui/desktop/modal_form.h"
#include "gui/services/message_box.h"
#include "gui/services/progress_dialog.h"
#include "support/gui/screen_text.h"
#include "support/x11/x_display.h"

namespace tarnwick {
namespace {

// The tests find the program's window by this title.
constexpr char TITLE[] = "Desktop";
// Points within the 400 by 300 window: the first is in the edit field, the second on the bare
// frame below it.
constexpr Point ON_FIELD = {200, 40};
constexpr Point ON_BACKGROUND = {300, 250};

enum Command { COMMAND_ASK, COMMAND_WORK };

// Prints what happens to it.
class ReportingFrame : public CModalForm {
 public:
  explicit ReportingFrame(CDesktop* desktop) : CModalForm(desktop, 0) {
    const auto menu = MakeRef<CPopupMenu>(desktop);
    menu->InsertItem(0, "Ask", COMMAND_ASK);
    menu->InsertItem(1, "Work", COMMAND_WORK);
    bar_.SetMenus({"File"}, {menu});
    bar_.Place(0, 0, 400, 19);
    field_.Place(10, 30, 250, 20);
    SetRect(GetDesktopRect());
    // The regular "timer" line shows that the main loop is running and can take input.
    StartTimer(100);
  }

  // The base class handles the event first. The printed lines are what the tests wait for, and
  // std::endl flushes them so that they arrive at once.
  void OnEvent(Event& event) override {
    CModalForm::OnEvent(event);
    switch (event.type) {
      case EVENT_MENU_COMMAND: event.Value() == COMMAND_ASK ? Ask() : Work(); break;
      case EVENT_REPAINT_ALL:
        // The frame does not follow the window by itself; it has to take the new desktop size
        // here.
        SetRect(GetDesktopRect());
        std::cout << "size " << GetWidth() << 'x' << GetHeight() << std::endl;
        break;
      case EVENT_RIGHT_DOWN:
        // The wheel goes to the widget with the focus, so the frame takes it from the field before
        // the test turns the wheel.
        SetFocus();
        std::cout << "right " << event.Mouse().x << ',' << event.Mouse().y << ','
                  << event.Mouse().modifiers << std::endl;
        break;
      case EVENT_WHEEL: std::cout << "wheel " << event.Value() << std::endl; break;
      case EVENT_TIMER: std::cout << "timer" << std::endl; break;
      default: break;
    }
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    // The menu bar is a child too, so its events are left out.
    if (child != &field_ || event.type != EVENT_VALUE_CHANGED) return;
    std::cout << "text [" << ToUtf8(field_.GetText()) << ']' << std::endl;
  }

 private:
  static void Ask() {
    // Blocks until the question is answered. When a signal ends the program it returns false and
    // "answered no" is printed.
    const bool yes = ShowYesNo(MSG_CONFIRM_SUPPRESS_POI_TYPE);
    std::cout << (yes ? "answered yes" : "answered no") << std::endl;
  }

  static void Work() {
    const auto dialog = CreateProgressDialog(1);
    // Runs until SetProgress returns false, which happens in the test after the request to close
    // the window.
    while (dialog->SetProgress(0)) {
    }
    dialog->Close();
    std::cout << "work stopped" << std::endl;
  }

  CMenuBar bar_{this};
  CEditField field_{this, WIDGET_BORDER_SUNKEN};
};

class ApplicationWindow : public CDesktopWindow {
 public:
  static void Main() {
    ApplicationWindow window;
    window.Create(nullptr);
    // `frame_` is filled by OnCreate, so the window has to be created first. RunModal returns when
    // the frame is closed, and the program then ends.
    window.frame_->RunModal();
    std::cout << "main loop ended" << std::endl;
  }

 private:
  void OnCreate() override {
    SetText(TITLE);
    // The frame takes its size from the desktop, so the window gets its own size before the frame
    // is made, and it is shown once its content exists.
    SetPosition(50, 50, 400, 300);
    CDesktopWindow::OnCreate();
    frame_ = MakeRef<ReportingFrame>(GetDesktop());
    ShowAndNotify(true);
  }

  ObjectRef<ReportingFrame> frame_;
};

class DesktopWindow : public testing::Test {
 protected:
  // Takes new screenshots until the text is found and returns its place, or nothing if it does not
  // appear in time.
  std::optional<Rect> WaitForText(const char* text) {
    std::optional<Rect> place;
    Eventually([&] {
      const ObjectRef<CCanvas> screen = display.Screenshot(window);
      place = FindTextOnCanvas(*screen, screen->Surface().Bounds(), FromUtf8(text));
      return place.has_value();
    });
    return place;
  }

  void Click(const char* text) {
    const std::optional<Rect> place = WaitForText(text);
    // Leaves the helper before an empty place could be used.
    ASSERT_TRUE(place) << text;
    display.Click(window, place->Centre());
  }

  // The order matters: the program is started on the display, and then its window is awaited.
  XDisplay display;
  std::unique_ptr<ChildProcess> program = display.Start(ApplicationWindow::Main);
  XWindow window = display.WaitForWindow(TITLE);
};

TEST_F(DesktopWindow, AMenuWorksAndTheCloseBoxTakesOneFormAtATime) {
  Click("File");
  Click("Ask");
  Click("Yes");
  ASSERT_TRUE(program->WaitForOutput("answered yes"));

  Click("File");
  Click("Work");
  ASSERT_TRUE(WaitForText("In progress..."));
  // The first request ends the progress dialog and leaves the frame running, as the next timer
  // line shows. The second one closes the frame.
  display.RequestClose(window);
  ASSERT_TRUE(program->WaitForOutput("work stopped"));
  ASSERT_TRUE(program->WaitForOutput("timer"));

  display.RequestClose(window);
  EXPECT_TRUE(program->WaitForOutput("main loop ended"));
  EXPECT_EQ(program->WaitForExit(), 0);
}

TEST_F(DesktopWindow, AccentedTextIsTypedPastedAndCopied) {
  ASSERT_TRUE(WaitForText("File"));
  // Starts with a space, so the pasted words follow the typed ones properly.
  display.SetClipboard(" Straße 5€");
  display.Click(window, ON_FIELD);
  display.Type("Écluse né");
  ASSERT_TRUE(program->WaitForOutput("text [Écluse né]"));
  display.Key("ctrl+v");
  ASSERT_TRUE(program->WaitForOutput("text [Écluse né Straße 5€]"));
  EXPECT_TRUE(WaitForText("Écluse né Straße 5€"));

  // Selects from the caret back to the start and cuts, so the field is empty and the clipboard
  // holds the whole text.
  display.Key("shift+Home ctrl+x");
  ASSERT_TRUE(program->WaitForOutput("text []"));
  EXPECT_EQ(display.Clipboard(), "Écluse né Straße 5€");
}

TEST_F(DesktopWindow, MouseWheelAndSizeArriveAndASignalUnwindsTheDialogs) {
  ASSERT_TRUE(WaitForText("File"));
  display.Click(window, ON_BACKGROUND, MouseButton::RIGHT);
  display.Wheel(-1);
  // The frame fills the window from its corner, so the reported point equals the one clicked.
  EXPECT_TRUE(program->WaitForOutput("right 300,250,8"));
  EXPECT_TRUE(program->WaitForOutput("wheel -120"));
  display.Resize(window, 500, 350);
  EXPECT_TRUE(program->WaitForOutput("size 500x350"));

  Click("File");
  Click("Ask");
  ASSERT_TRUE(WaitForText("Yes"));
  // The signal arrives with the question still open. The question must return before the frame's
  // loop can end, and the program still exits with 0.
  program->Signal(SIGTERM);
  EXPECT_TRUE(program->WaitForOutput("answered no"));
  EXPECT_TRUE(program->WaitForOutput("main loop ended"));
  EXPECT_EQ(program->WaitForExit(), 0);
}

TEST(HandheldWindow, KnowsOnlyTheLeftButton) {
  XDisplay display;
  const auto program = display.Start([] {
    // Set inside the started function, so it applies to that program and not to the test itself.
    HandheldLayout = true;
    ApplicationWindow::Main();
  });
  const XWindow window = display.WaitForWindow(TITLE);
  ASSERT_TRUE(program->WaitForOutput("timer"));
  display.Click(window, ON_BACKGROUND, MouseButton::RIGHT);
  display.Click(window, ON_FIELD);
  display.Type("a");
  EXPECT_TRUE(program->WaitForOutput("text [a]"));
  // The right click was sent before the left click and the letter. Once the letter is reported, a
  // report of the right click would be in the output as well.
  EXPECT_EQ(program->Output().find("right"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
