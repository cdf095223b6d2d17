#include "support/program/installed_program.h"

#include "foundation/core/code_page.h"
#include "support/gui/screen_text.h"

namespace tarnwick {

InstalledProgram::InstalledProgram(const TempFolder& folder, WindowManager manager)
    : display(manager), program_(folder.Native("Tarnwick")) {
  std::filesystem::copy_file(TARNWICK_PROGRAM, program_);
}

void InstalledProgram::Launch(const ChildProcess::Environment& environment) {
  process = Spawn(environment);
  window = display.WaitForWindow("Korvane Tarnwick 2.2");
}

std::unique_ptr<ChildProcess> InstalledProgram::Spawn(ChildProcess::Environment environment) const {
  environment["SDL_AUDIODRIVER"] = "dummy";
  return display.Start({program_.string()}, environment);
}

std::optional<Rect> InstalledProgram::FindText(const std::string& text) const {
  const ObjectRef<CCanvas> screen = Screenshot();
  return FindTextOnCanvas(*screen, screen->Surface().Bounds(), FromUtf8(text));
}

bool InstalledProgram::WaitForText(const std::string& text) const {
  return Eventually([&] { return FindText(text).has_value(); });
}

void InstalledProgram::Click(const std::string& text) const {
  std::optional<Rect> place;
  ASSERT_TRUE(Eventually([&] { return (place = FindText(text)).has_value(); })) << text;
  Click(place->Centre());
}

std::optional<int> InstalledProgram::Exit() {
  Click("File");
  Click("Exit");
  return process->WaitForExit();
}

}  // namespace tarnwick
