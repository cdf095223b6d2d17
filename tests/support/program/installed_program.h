#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/x11/x_display.h"

namespace tarnwick {

// The real Tarnwick, copied into a folder of the test's own and run on a display of its own. Link
// `program_support`.
//
// Whatever fails in a test, the program's own output explains it: the checks below show it with
// their failure, and when the test fails in any other way (a wait of the display, say), the end of
// the test prints what each run of the program printed.
class InstalledProgram {
 public:
  explicit InstalledProgram(const TempFolder& folder, WindowManager manager = WindowManager::NONE);
  InstalledProgram(const InstalledProgram&) = delete;
  InstalledProgram& operator=(const InstalledProgram&) = delete;
  ~InstalledProgram();

  // Starts the program and waits for its window; a failure of the test when none comes.
  void Launch(const ChildProcess::Environment& environment = {});
  // A further process, of which nothing is expected.
  std::unique_ptr<ChildProcess> Spawn(ChildProcess::Environment environment = {}) const;

  // Where the window shows a text now, in a font of the user interface.
  std::optional<Rect> FindText(const std::string& text) const;
  testing::AssertionResult WaitForText(const std::string& text);
  // Waits for the text and clicks it.
  void Click(const std::string& text);
  void Click(Point point) const { display.Click(window, point); }
  ObjectRef<CCanvas> Screenshot() const { return display.Screenshot(window); }
  // Waits for the program that Launch started to end with `status`.
  testing::AssertionResult EndsWith(int status);
  // Through the File menu; a success when the program then ends with status 0.
  testing::AssertionResult Exit();

  XDisplay display;
  std::unique_ptr<ChildProcess> process;
  XWindow window;

 private:
  // A failure that shows what the program has printed so far.
  testing::AssertionResult Failure(const std::string& what);

  std::filesystem::path program_;
  // What the runs that a later Launch replaced printed, unless a failure has shown it.
  std::vector<std::string> earlier_runs_;
  // Whether a failure has shown what the current run printed.
  bool shown_ = false;
};

}  // namespace tarnwick
