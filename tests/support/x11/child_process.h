#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tarnwick {

// Asks again and again until the answer is true; false after a time that only a hang exceeds.
bool Eventually(const std::function<bool()>& condition);

// A process of the test's own, which is killed with this object or with the test program. Its
// standard output and error are collected together.
class ChildProcess {
 public:
  // Variables to set; an empty value removes one.
  using Environment = std::map<std::string, std::string>;

  // Runs a program, looked for along the PATH.
  ChildProcess(const std::vector<std::string>& arguments, const Environment& environment);
  // Runs a function in a copy of the test program and exits with 0. The function reports by
  // printing; expectations inside it would be lost.
  ChildProcess(const std::function<void()>& body, const Environment& environment);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  std::string Output() const;
  // For EXPECT_TRUE: waits for the text to be printed after what the previous call found.
  testing::AssertionResult WaitForOutput(const std::string& text);

  pid_t Id() const { return id_; }
  void Signal(int signal) const;
  bool IsRunning();
  // The exit status, or 128 plus the signal that killed it; nothing when it does not end.
  std::optional<int> WaitForExit();

  // The processor time that it has used so far.
  double CpuSeconds() const;

 private:
  TempFolder folder_;
  pid_t id_ = -1;
  std::optional<int> status_;
  size_t output_seen_ = 0;
};

// What a process printed, as a failure message shows it.
std::string PrintedText(const std::string& output);

// For EXPECT_TRUE: waits for the process to end, and fails unless it ends with `status`, showing
// what the process printed.
testing::AssertionResult EndsWith(ChildProcess& process, int status);

}  // namespace tarnwick
