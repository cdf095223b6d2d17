// Real windows, on a display with and without a window manager. The program under test is a
// function that runs in a child process and prints what happens to it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "foundation/core/code_page.h"
#include "gui/native/form.h"
#include "gui/native/message_loop.h"
#include "gui/native/native_edit.h"
#include "gui/native/native_message_box.h"
#include "gui/native/save_file_dialog.h"
#include "gui/native/screen.h"
#include "gui/native/ticker.h"
#include "gui/native/window_frame.h"
#include "platform/instance_lock.h"
#include "platform/sdl_subsystem.h"
#include "platform/system_path.h"
#include "support/fake_clock.h"
#include "support/graphics/image_file.h"
#include "support/gui/screen_text.h"
#include "support/printers.h"
#include "support/x11/x_display.h"

// Last, for their macros.
#include <X11/Xlib.h>

namespace tarnwick {
namespace {

// The colour depends on both coordinates, (1, 0) giving 211 and (0, 1) giving 977, so a picture
// that is shifted, mirrored or stretched does not match. The window and the expected canvas are
// painted by this same function.
void Paint(CCanvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) canvas.SetPixel(x, y, x * 211 + y * 977);
  }
}

// Prints its input, and gives other messages to `also`.
class CProbeWindow : public CWindow {
 public:
  // The window is created and shown here, so messages can reach HandleMessage before the
  // constructor has returned. `also` is still empty then, which is why it is tested before the
  // call.
  explicit CProbeWindow(const char* title = "Probe") {
    Create(nullptr);
    SetText(title);
    SetBounds(CentreRect(GetScreenRect(), 301, 200, true));
    ShowAndNotify(true);
  }

  // The base class goes first, so `also` sees a message after its usual effect, and whatever it
  // prints follows the line about the input.
  bool HandleMessage(const WindowMessage& m) override {
    const bool handled = CWindow::HandleMessage(m);
    // The semicolon closes each entry, so a search for key 1 with its semicolon does not match key
    // 13.
    if (m.id == MSG_KEY_DOWN) std::printf("key %d;", m.value);
    if (m.id == MSG_CHAR) std::printf("char %d;", m.value);
    if (m.id == MSG_WHEEL) std::printf("wheel %d;", m.value);
    if (m.id == MSG_LEFT_DOWN || m.id == MSG_LEFT_UP || m.id == MSG_RIGHT_DOWN) {
      std::printf("mouse %d,%d %d;", m.position.x, m.position.y, m.modifiers);
    }
    if (also) also(m);
    return handled;
  }

  // Ends when the window is gone or when the wait returns false after a quit. Both print the same
  // word, so a test sees that the loop was left but not which way.
  void Run() {
    while (IsCreated() && WaitAndDispatchMessage()) continue;
    std::printf("ended;");
  }

  std::function<void(const WindowMessage&)> also;

 protected:
  void OnPaint(CCanvas& canvas) override { Paint(canvas); }
};

class NativeWindow : public testing::TestWithParam<WindowManager> {
 protected:
  // A window paints some time after it was asked to, so a new screenshot is taken on each try
  // until one matches.
  bool ShowsProbePixels(const XWindow& window, int width, int height) {
    CCanvas expected(width, height);
    Paint(expected);
    return Eventually([&] { return bool{SamePixels(*display_.Screenshot(window), expected)}; });
  }

  // A fixture is built anew for every test, so no window or focus carries over from one test to
  // the next.
  XDisplay display_{GetParam()};
};

TEST_P(NativeWindow, ShowsItsPixelsAndTranslatesInput) {
  const auto program = display_.Start([] { CProbeWindow().Run(); });
  const XWindow window = display_.WaitForWindow("Probe");
  EXPECT_TRUE(ShowsProbePixels(window, 301, 200));
  // A window manager's title bar and borders may move the contents, hence a distance and not an
  // exact point.
  EXPECT_LT(PointDistance(window.bounds.Centre(), {640, 480}), 30);

  display_.Key("Left ctrl+v Return");
  // Left and ctrl give a key and no character. With ctrl held, v gives 22, its place in the
  // alphabet, and Return gives both a key and a character.
  EXPECT_TRUE(program->WaitForOutput("key 37;key 17;key 86;char 22;key 13;char 13;"));
  display_.Type("aéÉ€");
  // Characters arrive in the code page, as Windows-1252 has them: the euro sign is 128 there and
  // not its Unicode value 8364.
  for (int character : {97, 233, 201, 128}) {
    EXPECT_TRUE(program->WaitForOutput("char " + std::to_string(character) + ";"));
  }
  display_.Click(window, {7, 9}, MouseButton::RIGHT);
  display_.Wheel(-1);
  display_.Drag(window, {20, 30}, {-15, -40});
  // The third number is the modifiers, which differ for the right and the left button and are 0 at
  // the release. That release lies outside the window at -15,-40, so a drag must go on reaching
  // the window in which it began. One wheel step is 120. The release of the right button is
  // missing because the probe does not print it.
  EXPECT_TRUE(program->WaitForOutput("mouse 7,9 8;wheel -120;mouse 20,30 2;mouse -15,-40 0;"));

  display_.Resize(window, 420, 333);
  EXPECT_TRUE(ShowsProbePixels(window, 420, 333));
  display_.RequestClose(window);
  EXPECT_TRUE(program->WaitForOutput("ended;"));
}

TEST_P(NativeWindow, AMessageBoxIsModalAndAnswersByKeyMouseOrCloseBox) {
  const auto program = display_.Start([] {
    CProbeWindow window;
    // The steps below answer these boxes one after another, so the two lists have to keep the same
    // order.
    for (int type : {BOX_YES_NO, BOX_YES_NO, BOX_RETRY_CANCEL, BOX_RETRY_CANCEL, BOX_STOP_ICON}) {
      std::printf("answer %d;", NativeMessageBox("Replace it?", "Question", type));
    }
    window.Run();
  });
  const auto answered = [&](BoxAnswer answer) {
    return program->WaitForOutput("answer " + std::to_string(answer) + ";");
  };
  XWindow box = display_.WaitForWindow("Question");
  EXPECT_LT(PointDistance(box.bounds.Centre(), {640, 480}), 30);
  // The list of windows begins with the lowest, here the probe. Asking it to close under the box
  // must have no effect, which its pixels show at the end.
  display_.RequestClose(display_.Windows().front());
  display_.Key("Return");
  EXPECT_TRUE(answered(ANSWER_YES));
  display_.WaitForWindow("Question");
  // Tab moves on from the default button, Yes, to No, and space presses it.
  display_.Key("Tab space");
  EXPECT_TRUE(answered(ANSWER_NO));
  box = display_.WaitForWindow("Question");
  // Counted from the lower right corner, so the point does not depend on how wide the text makes
  // the box: 140 from the right and 24 from the bottom is Retry.
  display_.Click(box, {box.bounds.Width() - 140, box.bounds.Height() - 24});
  EXPECT_TRUE(answered(ANSWER_RETRY));
  display_.RequestClose(display_.WaitForWindow("Question"));
  EXPECT_TRUE(answered(ANSWER_CANCEL));
  display_.WaitForWindow("Question");
  display_.Key("Escape");
  EXPECT_TRUE(answered(ANSWER_OK));

  // The part that the boxes covered has to be painted again, and the keyboard has to come back to
  // the window.
  EXPECT_TRUE(ShowsProbePixels(display_.WaitForWindow("Probe"), 301, 200));
  display_.Key("x");
  EXPECT_TRUE(program->WaitForOutput("char 120;"));
}

TEST_P(NativeWindow, TheSaveDialogBrowsesAndReturnsAPath) {
  const TempFolder home;
  std::filesystem::create_directories(home.Native("Cartes/Été"));
  WriteFileText(home.Native("Cartes/old.fdp"), "kept");
  const auto program = display_.Start(
      [] {
        // Every dialog that ends is followed by a new one with fresh variables, so one process
        // serves all the steps below.
        for (;;) {
          String path;
          int index = 1;
          int chosen = -1;
          const bool confirmed = ShowSaveFileDialog("Memory|*.PDB|Card|*.FDP", path, index, chosen);
          std::printf("%d %s %d %d;", confirmed, ToSystemPath(path).c_str(), index, chosen);
        }
      },
      {{"HOME", home.Native()}});
  // After a confirmed dialog the index and the type chosen last agree, so the same number is
  // expected twice.
  const auto returned = [&](const std::string& name, int index) {
    const std::string shown = std::to_string(index);
    return program->WaitForOutput("1 " + home.Native(name).string() + " " + shown + " " + shown);
  };
  // The dialog that ended may keep the keyboard for a moment after it has answered.
  const auto next_dialog = [&](const XWindow& ended) {
    // Both windows have the same title, so the id is what tells the new dialog from the one that
    // is ending.
    XWindow next;
    EXPECT_TRUE(Eventually([&] {
      next = display_.WaitForWindow("Save As");
      return next.id != ended.id;
    }));
    return next;
  };
  constexpr Point FIRST_ROW = {60, 55};

  XWindow dialog = display_.WaitForWindow("Save As");
  // A window manager holds back clicks until it has seen them, and keys may overtake them: each
  // step waits for what the one before shows.
  const auto shows = [&](const char* text) {
    return Eventually([&] {
      const ObjectRef<CCanvas> screen = display_.Screenshot(dialog);
      return FindTextOnCanvas(*screen, screen->Surface().Bounds(), FromUtf8(text)).has_value();
    });
  };
  display_.Type("missing/map");
  display_.Key("Return");
  // The folder does not exist, so another window with the dialog's title opens on top. Return
  // dismisses it, and the id shows that the first dialog is still there.
  ASSERT_TRUE(Eventually([&] { return display_.WaitForWindow("Save As").id != dialog.id; }));
  display_.Key("Return");
  ASSERT_TRUE(Eventually([&] { return display_.WaitForWindow("Save As").id == dialog.id; }));
  // The home folder holds one entry, so the first row is Cartes.
  display_.DoubleClick(dialog, FIRST_ROW);
  ASSERT_TRUE(shows("old.fdp"));
  // Down picks the first row, Été, Return opens it and Tab goes on to the name.
  display_.Key("Down Return Tab");
  display_.Type("forêt");
  // Tab reaches the list of types, and Up goes from index 1 to index 0, so the name gets .pdb.
  display_.Key("Tab Up Return");
  EXPECT_TRUE(returned("Cartes/Été/forêt.pdb", 0));
  // The dialog returns a path and creates no file.
  EXPECT_TRUE(std::filesystem::is_empty(home.Native("Cartes/Été")));

  dialog = next_dialog(dialog);
  // The name of an existing folder opens that folder instead of being returned as the result.
  display_.Type("Cartes");
  display_.Key("Return");
  ASSERT_TRUE(shows("old.fdp"));
  // Rows are 19 pixels high. Folders come first, so Été is at y = 55 and old.fdp at y = 74.
  display_.DoubleClick(dialog, FIRST_ROW + Point{0, 19});
  EXPECT_TRUE(returned("Cartes/old.fdp", 1));
  // An existing file can be chosen, and the dialog leaves its contents alone.
  EXPECT_EQ(ReadFileText(home.Native("Cartes/old.fdp")), "kept");

  next_dialog(dialog);
  // Cancelled, the type chosen last is told apart from the result, which stays as it was.
  display_.Key("a Tab Up Escape");
  // The path is empty, hence the two spaces. The index keeps the 1 it came with, while the type
  // chosen last is 0.
  EXPECT_TRUE(program->WaitForOutput("0  1 0;"));
}

TEST_P(NativeWindow, TheSaveDialogShowsNamesOutsideTheCodePageWithAMarkAndKeepsThem) {
  const TempFolder home;
  std::filesystem::create_directories(home.Native("Łódź"));
  WriteFileText(home.Native("Łódź/Żary.fdp"), "kept");
  const auto program = display_.Start(
      [] {
        String path;
        int index = 1;
        const bool confirmed = ShowSaveFileDialog("Memory|*.PDB|Card|*.FDP", path, index);
        std::printf("%d %s %d;", confirmed, ToSystemPath(path).c_str(), index);
      },
      {{"HOME", home.Native()}});
  const XWindow dialog = display_.WaitForWindow("Save As");
  const auto shows = [&](const char* text) {
    const ObjectRef<CCanvas> screen = display_.Screenshot(dialog);
    return FindTextOnCanvas(*screen, screen->Surface().Bounds(), FromUtf8(text)).has_value();
  };
  constexpr Point FIRST_ROW = {60, 55};

  // Of this name only ó and d are in the code page, so a mark stands for the first and the last
  // letter.
  EXPECT_TRUE(Eventually([&] { return shows("?ód?"); }));
  display_.DoubleClick(dialog, FIRST_ROW);
  // In the folder's path above the list too.
  EXPECT_TRUE(Eventually([&] { return shows("/?ód?"); }));
  display_.Click(dialog, FIRST_ROW);
  // Ż is the bytes C5 BB in UTF-8. The name has to keep them somewhere to lead back to the file,
  // but their digits must not show.
  EXPECT_TRUE(Eventually([&] { return shows("?ary.fdp") && !shows("C5BB"); }));
  display_.Key("Return");
  // The path returned leads to the real file, with the letters that were shown as marks.
  EXPECT_TRUE(program->WaitForOutput("1 " + home.Native("Łódź/Żary.fdp").string() + " 1;"));
}

TEST_P(NativeWindow, ASecondStartRaisesTheFirstWindow) {
  // A runtime folder of its own keeps the lock apart from other programs that run at the same
  // time.
  const TempFolder runtime;
  const auto start = [&] {
    return display_.Start(
        [] {
          // Declared before the window, so it is destroyed after it and the lock is held for as
          // long as the window exists.
          OsInstanceLock lock;
          if (!lock.Acquire("probe", OsScreenName())) return;
          CProbeWindow window;
          RaiseOnSecondStart(window, lock);
          window.Run();
        },
        {{"XDG_RUNTIME_DIR", runtime.Native()}});
  };
  const auto first = start();
  display_.WaitForWindow("Probe");
  // Covers the first window, as otherwise it would be on top already and raising it would change
  // nothing.
  const auto other = display_.Start([] { CProbeWindow("Other").Run(); });
  display_.WaitForWindow("Other");
  // The second start does not get the lock and returns before it makes a window, so its process
  // ends by itself.
  EXPECT_EQ(start()->WaitForExit(), 0);
  EXPECT_TRUE(ShowsProbePixels(display_.WaitForWindow("Probe"), 301, 200));
  EXPECT_EQ(display_.Windows().back().title, "Probe");
}

INSTANTIATE_TEST_SUITE_P(Display, NativeWindow,
                         testing::Values(WindowManager::NONE, WindowManager::OPENBOX),
                         [](const auto& info) { return info.index == 0 ? "Bare" : "Managed"; });

TEST(NativeLoop, AQuitSignalUnwindsEveryLoop) {
  XDisplay display;
  // SIGHUP is the closing of the terminal that started the program.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const auto program = display.Start([] {
      CProbeWindow window;
      // The box is opened from within a message, so its loop runs inside the window's. The signal
      // has to end both.
      window.also = [](const WindowMessage& message) {
        if (message.id != MSG_CHAR) return;
        std::printf("answer %d;", NativeMessageBox("Replace it?", "Question", BOX_YES_NO));
        std::printf("pending %d;", DispatchPendingMessages());
      };
      window.Run();
    });
    display.WaitForWindow("Probe");
    display.Key("a");
    display.WaitForWindow("Question");
    program->Signal(signal);
    // The quit must outlast the box that it ended: the next dispatch still reports it with 0, and
    // the outer loop ends as well.
    EXPECT_TRUE(program->WaitForOutput("answer 7;pending 0;ended;"));
    EXPECT_EQ(program->WaitForExit(), 0);
  }
}

TEST(NativeLoop, AProgramStartedToOutliveItsTerminalGoesOnWhenItCloses) {
  XDisplay display;
  const auto program = display.Start([] {
    // Ignored before the window exists, as nohup does for a program it starts. Setting up the
    // window must not replace this with a handler of its own.
    signal(SIGHUP, SIG_IGN);
    CProbeWindow window;
    window.Run();
  });
  display.WaitForWindow("Probe");
  program->Signal(SIGHUP);
  // The key comes after the signal, so its character proves that the loop still runs.
  display.Key("a");
  EXPECT_TRUE(program->WaitForOutput("char 97;"));
  EXPECT_TRUE(program->IsRunning());
  program->Signal(SIGTERM);
  EXPECT_TRUE(program->WaitForOutput("ended;"));
}

TEST(NativeLoop, AMessageIsStillShownWhileEndingAndFromAnotherThread) {
  XDisplay display;
  const auto program = display.Start([] {
    PostQuit();
    // The quit is already pending, yet the box has to wait for the user and not answer at once.
    std::printf("answer %d;", NativeMessageBox("Disk full", "Ending", BOX_RETRY_CANCEL));
    // The join keeps the process alive until the worker's box is closed, so an exit shows that the
    // box has returned.
    std::thread([] { NativeMessageBox("Disk full", "Worker", BOX_OK); }).join();
  });
  display.WaitForWindow("Ending");
  display.Key("Return");
  EXPECT_TRUE(program->WaitForOutput("answer 4;"));
  ASSERT_TRUE(Eventually([&] { return !display.Windows().empty(); }));
  display.RequestClose(display.Windows().back());
  EXPECT_EQ(program->WaitForExit(), 0);
}

TEST(NativeLoop, TicksKeepTheirPeriodAndNeverOverlapWithinARun) {
  XDisplay display;
  const auto program = display.Start([] {
    // The clock's 32 bits run over 701 milliseconds after the start, in the middle of the step of
    // 2000.
    FakeClock clock(UINT32_MAX - 700);
    CProbeWindow window;
    CTickerThread ticker;
    const auto after = [&](int milliseconds) {
      clock.Advance(milliseconds);
      std::printf(" %d", milliseconds);
      // Two passes, so that a tick which falls due during the first one is seen too.
      for (int i = 0; i < 2; ++i) DispatchPendingMessages();
    };
    int ticks = 0;
    window.also = [&](const WindowMessage& message) {
      if (message.id != MSG_TICKER) return;
      std::printf("<");
      const int tick = ++ticks;
      // Dispatches messages from within a tick. A tick that came in there would print its brackets
      // inside the open ones.
      if (tick == 4) after(900);
      if (tick == 5) ticker.SetPeriod(100);
      if (tick == 7) ticker.Stop();
      std::printf(">");
    };
    ticker.Start(window, 500);
    for (int step : {0, 499, 1, 2000, 500, 0, 99, 1, 1000}) after(step);
    std::printf(".");
  });
  // The first tick comes at once and the next after 499 + 1. The 2000 hold four periods but give
  // one tick. The 900 pass inside the fourth tick, and the tick they owe follows after it has
  // closed. That one sets the period to 100, which gives a tick at once and another after 99 + 1.
  // The last of these stops the ticker, so 1000 bring nothing.
  EXPECT_TRUE(program->WaitForOutput(" 0<> 499 1<> 2000<> 500< 900><> 0<> 99 1<> 1000."));
}

TEST(NativeLoop, AnEndlessDragDoesNotHoldBackTheTicks) {
  XDisplay display;
  const auto program = display.Start([] {
    CProbeWindow window;
    CTickerThread ticker;
    int moves = 0;
    // Each move that arrives pushes the next one, so the queue does not run empty. A tick that
    // waited for an idle queue would not come, and the loop would not end.
    const auto move = [&] {
      SDL_Event event = {};
      event.motion.type = SDL_MOUSEMOTION;
      event.motion.windowID = CWindowFrame::Of(window)->Native().Id();
      event.motion.x = ++moves;
      SDL_PushEvent(&event);
    };
    window.also = [&](const WindowMessage& message) {
      if (message.id == MSG_MOUSE_MOVE) move();
      if (message.id == MSG_TICKER) PostQuit();
    };
    move();
    ticker.Start(window, 500);
    window.Run();
  });
  EXPECT_TRUE(program->WaitForOutput("ended;"));
}

// The server reports a failed request late, to one handler for all of the process's connections.
// SDL wakes its wait by an event that it sends to its newest window over a connection of its own,
// and reads the report of a wake-up that found no window when it next wakes, or when it closes its
// connections at the end, after it has put back the handler that it found at its start.
TEST(NativeDisplay, RequestsAboutAWindowThatIsGoneEndNothing) {
  XDisplay display;
  const TempFolder folder;
  // The file is the test's signal to the child: once it exists, the child leaves its loop.
  const std::string gone = folder.Native("gone");
  const auto program = display.Start([&] {
    {
      CProbeWindow window;
      std::printf("shown;");
      while (!std::filesystem::exists(gone)) WaitAndDispatchMessage();
    }
    std::printf("closed;");
    OsStopSdl();
    std::printf("stopped;");
  });
  ASSERT_TRUE(program->WaitForOutput("shown;"));
  // Destroyed from outside before the file is written, so the child still has a window object
  // whose X window is gone when it goes on.
  display.Destroy(display.WaitForWindow("Probe"));
  WriteFileText(gone, "");
  // Reports of the requests that SDL makes about the window come in between.
  for (const char* step : {"closed;", "stopped;"}) {
    EXPECT_TRUE(program->WaitForOutput(step));
  }
  // Xlib's default error handler ends the process with an exit code other than 0, so an exit code
  // of 0 shows that no report reached it.
  EXPECT_TRUE(EndsWith(*program, 0));
}

// The same as a wake-up that found no window, on a connection whose reports are read only once SDL
// has stopped.
TEST(NativeDisplay, AReportReadAfterSdlHasStoppedEndsNothing) {
  XDisplay display;
  const auto program = display.Start([] {
    // A connection apart from SDL's, so that stopping SDL neither closes it nor reads its reports.
    Display* other = XOpenDisplay(nullptr);
    {
      const CProbeWindow window;
      const Window gone = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
      XDestroyWindow(other, gone);
      XEvent wake_up = {};
      wake_up.xclient.type = ClientMessage;
      wake_up.xclient.format = 8;
      // Into Xlib's buffer, not yet to the server.
      XSendEvent(other, gone, False, NoEventMask, &wake_up);
    }
    OsStopSdl();
    // Sends the buffered request and waits until the server has dealt with it, so the report about
    // the missing window is read here, after SDL has stopped.
    XSync(other, False);
    std::printf("read;");
    XCloseDisplay(other);
  });
  EXPECT_TRUE(program->WaitForOutput("read;"));
  EXPECT_TRUE(EndsWith(*program, 0));
}

TEST(NativeCursor, TheLastEndOfAWaitBringsTheShapeBack) {
  XDisplay display;
  const auto program = display.Start([] {
    const CProbeWindow window;
    // Waits are counted. The first end has nothing to end and must not cancel the begin after it.
    // After two begins one end leaves the wait shape, and asking for the arrow does not show it
    // until the last end. The plus turns the lambda into a function pointer, as the elements of
    // the list need one common type.
    for (const auto step : {EndWaitCursor, BeginWaitCursor, BeginWaitCursor, EndWaitCursor,
                            +[] { SetPointerCursor(OsCursor::ARROW); }, EndWaitCursor}) {
      step();
      std::printf(SDL_GetCursor() == SDL_GetDefaultCursor() ? "arrow;" : "wait;");
    }
  });
  EXPECT_TRUE(program->WaitForOutput("arrow;wait;wait;wait;wait;arrow;"));
}

// An edit box and a default button, which prints the text.
class CEditForm : public CForm {
 public:
  bool HandleMessage(const WindowMessage& message) override {
    if (message.sender == &print_) std::printf("[%s]", ToUtf8(edit_.GetText()).c_str());
    return CForm::HandleMessage(message);
  }

 protected:
  void OnCreate() override {
    SetText("Edit");
    SetPosition(50, 50, 200, 80);
    edit_.CreateIn(*this);
    edit_.SetPosition(10, 10, 100, 25);
    edit_.SetText("old");
    print_.CreateIn(*this);
    print_.SetPosition(10, 45, 75, 25);
    // Return in the edit box then presses this button, which prints the text.
    SetDefaultButton(&print_);
  }

 private:
  CNativeEdit edit_;
  CNativePushButton print_;
};

TEST(NativeForm, EditsTextWithKeysMouseAndClipboard) {
  XDisplay display;
  const auto program = display.Start([] {
    CEditForm form;
    form.Create(nullptr);
    form.RunModal();
  });
  const XWindow form = display.WaitForWindow("Edit");
  const auto gives = [&](const std::string& keys, const std::string& text) {
    display.Key(keys + " Return");
    return program->WaitForOutput("[" + text + "]");
  };
  display.Type("Zürich");
  // Typing replaced the old text. Delete at the end and BackSpace at the start do nothing, the
  // first BackSpace takes the h, and after Right the ü gives way to u.
  EXPECT_TRUE(gives("Delete BackSpace Home BackSpace Right Delete u", "Zuric"));
  // The caret stands after Zu, so ri is cut. The second cut has no selection and must leave the
  // clipboard alone, or the paste at the end would bring nothing back.
  EXPECT_TRUE(gives("shift+Right shift+Right ctrl+x ctrl+x End ctrl+v", "Zucri"));
  EXPECT_EQ(display.Clipboard(), "ri");
  display.SetClipboard("a name far too long for the bøx\nsecond line");
  // Just the first line of the clipboard is pasted.
  EXPECT_TRUE(gives("ctrl+a ctrl+v", "a name far too long for the bøx"));
  display.Drag(form, {108, 20}, {-40, 20});
  // The drag has selected text back from the end. Right drops the selection at its right edge, so
  // the 1 is added there and replaces nothing.
  EXPECT_TRUE(gives("Right 1", "a name far too long for the bøx1"));

  // A press that is let go beside the button is no click.
  display.Drag(form, {20, 55}, {150, 55});
  // Selects the whole text, spaces and all, so the 2 is what remains.
  display.DoubleClick(form, {30, 20});
  display.Key("2");
  display.Click(form, {20, 55});
  EXPECT_TRUE(program->WaitForOutput("[2]"));
  // Four texts by Return and one by the click, so the press let go beside the button printed
  // nothing.
  EXPECT_EQ(std::ranges::count(program->Output(), '['), 5);
}

}  // namespace
}  // namespace tarnwick
