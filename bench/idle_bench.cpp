// What a full-screen window and the whole program cost while the user does nothing.
#include <chrono>
#include <thread>

#include "bench.h"
#include "gui/controls/edit_field.h"
#include "gui/desktop/desktop_window.h"
#include "gui/desktop/modal_form.h"
#include "support/maps/test_map.h"
#include "support/program/installed_program.h"
#include "support/x11/x_display.h"

namespace tarnwick::bench {
namespace {

// The display, the window and the form all take this size, so the window fills the whole screen.
constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

// The caret makes the window present twice a second.
void RunWindowWithBlinkingCaret() {
  CDesktopWindow window;
  window.SetText("Idle");
  window.SetPosition(0, 0, WIDTH, HEIGHT);
  window.Create(nullptr);
  CModalForm form(window.GetDesktop());
  form.Place(0, 0, WIDTH, HEIGHT);
  CEditField field(&form);
  field.Place(20, 40, 200, 20);
  form.Show();
  field.SetFocus();
  window.ShowAndNotify(true);
  form.RunModal();
}

}  // namespace

BENCH(idle) {
  const XDisplay display(WindowManager::NONE, WIDTH, HEIGHT);
  const auto program = display.Start(RunWindowWithBlinkingCaret);
  display.WaitForWindow("Idle");
  // Lets the work of opening the window settle, so that the first reading of processor time leaves
  // it out.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const double before = program->CpuSeconds();
  // The length really slept divides the processor time, since a sleep may overrun. At 4 seconds,
  // the target of 1 % allows 0.04 seconds of processor time.
  const double elapsed = WallSeconds([] { std::this_thread::sleep_for(std::chrono::seconds(4)); });
  const double used = program->CpuSeconds() - before;
  Report("idle window with a caret, % of a core", 100 * used / elapsed, 1.0);
}

BENCH(idle_program) {
  using namespace std::chrono_literals;
  // Declared before the program that is given its folder, and so destroyed after it.
  const TestMap map = TestMap::Sample();
  InstalledProgram program(map.Folder());
  program.Launch();
  program.Click("OK");
  if (!program.WaitForText("NO GPS")) return;

  // Read only once the awaited text has shown, so that the launch and the click before it do not
  // count.
  const double before = program.process->CpuSeconds();
  const double elapsed = WallSeconds([] { std::this_thread::sleep_for(10s); });
  Report("idle program, % of a core", 100 * (program.process->CpuSeconds() - before) / elapsed, 1);
}

}  // namespace tarnwick::bench
