#pragma once

#include <memory>
#include <optional>
#include <string>

#include "support/x11/x_display.h"

namespace tarnwick {

// The real Tarnwick, copied into a folder of the test's own and run on a display of its own. Link
// `program_support`.
class InstalledProgram {
 public:
  explicit InstalledProgram(const TempFolder& folder, WindowManager manager = WindowManager::NONE);

  // Starts the program and waits for its window.
  void Launch(const ChildProcess::Environment& environment = {});
  // A further process, of which nothing is expected.
  std::unique_ptr<ChildProcess> Spawn(ChildProcess::Environment environment = {}) const;

  // Where the window shows a text now, in a font of the user interface.
  std::optional<Rect> FindText(const std::string& text) const;
  bool WaitForText(const std::string& text) const;
  // Waits for the text and clicks it.
  void Click(const std::string& text) const;
  void Click(Point point) const { display.Click(window, point); }
  ObjectRef<CCanvas> Screenshot() const { return display.Screenshot(window); }
  // Through the File menu. Returns the exit status.
  std::optional<int> Exit();

  XDisplay display;
  std::unique_ptr<ChildProcess> process;
  XWindow window;

 private:
  std::filesystem::path program_;
};

}  // namespace tarnwick
