/*
 * Copies the program into the test's folder, runs it on the fixture's display and works it through
 * screenshots and clicks. `shown_` tells whether a failure has already carried the current run's
 * output. Launch and the destructor go by it, so that output is neither lost nor printed twice.
 */
#include "support/program/installed_program.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "foundation/core/code_page.h"
#include "support/gui/screen_text.h"

namespace tarnwick {

InstalledProgram::InstalledProgram(const TempFolder& folder, WindowManager manager)
    : display(manager), program_(folder.Native("Tarnwick")) {
  // Throws when the file exists already, so a folder serves one InstalledProgram.
  std::filesystem::copy_file(TARNWICK_PROGRAM, program_);
}

InstalledProgram::~InstalledProgram() {
  // A wait that throws unwinds the test before the failure is recorded.
  if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
  if (process && !shown_) earlier_runs_.push_back(process->Output());
  for (const std::string& output : earlier_runs_) {
    std::printf("A run of Tarnwick in this failed test. %s\n", PrintedText(output).c_str());
  }
  std::fflush(stdout);
}

void InstalledProgram::Launch(const ChildProcess::Environment& environment) {
  // Has to come before Spawn's result replaces `process`, which holds the old run's output.
  if (process && !shown_) earlier_runs_.push_back(process->Output());
  shown_ = false;
  process = Spawn(environment);
  try {
    window = display.WaitForWindow("Korvane Tarnwick 2.2");
  } catch (const std::runtime_error& error) {
    // Whoever launched expects the window.
    throw std::runtime_error(Failure(error.what()).message());
  }
}

// The environment is taken by value, so the caller's stays as it was. SDL's dummy driver needs no
// sound device.
std::unique_ptr<ChildProcess> InstalledProgram::Spawn(ChildProcess::Environment environment) const {
  environment["SDL_AUDIODRIVER"] = "dummy";
  return display.Start({program_.string()}, environment);
}

std::optional<Rect> InstalledProgram::FindText(const std::string& text) const {
  const ObjectRef<CCanvas> screen = Screenshot();
  return FindTextOnCanvas(*screen, screen->Surface().Bounds(), FromUtf8(text));
}

testing::AssertionResult InstalledProgram::WaitForText(const std::string& text) {
  if (Eventually([&] { return FindText(text).has_value(); })) return testing::AssertionSuccess();
  return Failure("The window never showed \"" + text + "\".");
}

void InstalledProgram::Click(const std::string& text) {
  std::optional<Rect> place;
  // `place` keeps what the last poll found, so the click below needs no second search.
  if (!Eventually([&] { return (place = FindText(text)).has_value(); })) {
    // FAIL only leaves this method; a caller that must not go on checks HasFatalFailure, as Exit
    // does.
    FAIL() << Failure("There was no \"" + text + "\" to click.").message();
  }
  Click(place->Centre());
}

testing::AssertionResult InstalledProgram::EndsWith(int status) {
  // Qualified because the member of the same name hides the free function.
  const testing::AssertionResult ended = tarnwick::EndsWith(*process, status);
  if (!ended) shown_ = true;
  return ended;
}

testing::AssertionResult InstalledProgram::Exit() {
  Click("File");
  if (!testing::Test::HasFatalFailure()) Click("Exit");
  if (testing::Test::HasFatalFailure()) return testing::AssertionFailure() << "No exit.";
  return EndsWith(0);
}

testing::AssertionResult InstalledProgram::Failure(const std::string& what) {
  shown_ = true;
  // WaitForExit is called only once the program has ended, so a failure does not wait for one that
  // still runs.
  const std::optional<int> status = process->IsRunning() ? std::nullopt : process->WaitForExit();
  return testing::AssertionFailure()
         << what << " The program "
         << (status ? "ended with status " + std::to_string(*status) : "is still running") << ". "
         << PrintedText(process->Output());
}

}  // namespace tarnwick
