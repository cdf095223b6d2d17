/*
 * Forks a process whose output goes to a file in its own folder, then polls both from the test.
 * Both constructors end in the same fork; the one for programs passes a body that replaces the
 * copy by exec. An unset status_ means that the process is not yet known to have ended. IsRunning
 * sets it on reaping the process, and signals and waits go by it.
 */
#include "support/x11/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace tarnwick {
namespace {

constexpr auto PATIENCE = std::chrono::seconds(30);
constexpr auto POLL_PERIOD = std::chrono::milliseconds(10);
constexpr int KILLED_STATUS = 128;
constexpr int NOT_STARTED_STATUS = 127;

// Leaves by _exit when exec fails, so that the exit handlers copied from the test program do not
// run. The arguments come by value because execvp takes pointers to writable text, ended by a
// null.
[[noreturn]] void Execute(std::vector<std::string> arguments) {
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  execvp(pointers[0], pointers.data());
  std::perror(pointers[0]);
  _exit(NOT_STARTED_STATUS);
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(POLL_PERIOD);
  }
  return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const Environment& environment)
    : ChildProcess([&] { Execute(arguments); }, environment) {}

ChildProcess::ChildProcess(const std::function<void()>& body, const Environment& environment) {
  const int output = open(folder_.Native("output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  // Text still buffered here would be copied by the fork and could be printed twice.
  std::fflush(nullptr);
  const pid_t parent = getpid();
  id_ = fork();
  if (id_ == 0) {
    // A test program that ended before this took effect would leave the process running for ever.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(NOT_STARTED_STATUS);
    // Both streams share one file offset, so neither overwrites the other. The duplicates lack
    // O_CLOEXEC and thus outlast exec.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // _exit flushes no stdio buffers, and WaitForOutput has to see text while the body still runs.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    for (const auto& [name, value] : environment) {
      value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }
    body();
    _exit(0);
  }
  close(output);
  // With a status set, Signal never passes -1 to kill, which would address every process it may
  // signal.
  if (id_ < 0) status_ = NOT_STARTED_STATUS;
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  WaitForExit();
}

std::string ChildProcess::Output() const { return ReadFileText(folder_.Native("output")); }

testing::AssertionResult ChildProcess::WaitForOutput(const std::string& text) {
  const auto find = [&] { return Output().find(text, output_seen_); };
  Eventually([&] { return find() != std::string::npos || !IsRunning(); });
  // Looks once more, as the process may have printed the text and ended between the two checks.
  const size_t found = find();
  if (found == std::string::npos) {
    return testing::AssertionFailure() << "no \"" << text << "\" in:\n"
                                       << Output().substr(output_seen_);
  }
  output_seen_ = found + text.size();
  return testing::AssertionSuccess();
}

void ChildProcess::Signal(int signal) const {
  // Once the process is reaped, its id may pass to another.
  if (!status_) kill(id_, signal);
}

bool ChildProcess::IsRunning() {
  int status = 0;
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // Death by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : KILLED_STATUS + WTERMSIG(status);
  }
  return !status_;
}

std::optional<int> ChildProcess::WaitForExit() {
  Eventually([this] { return !IsRunning(); });
  return status_;
}

double ChildProcess::CpuSeconds() const {
  clockid_t clock;
  timespec used = {};
  // If the process has no clock to read, the result stays 0.
  if (clock_getcpuclockid(id_, &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

std::string PrintedText(const std::string& output) {
  return output.empty() ? "It printed nothing." : "It printed:\n" + output;
}

testing::AssertionResult EndsWith(ChildProcess& process, int status) {
  const std::optional<int> ended = process.WaitForExit();
  if (ended == status) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "The process "
         << (ended ? "ended with status " + std::to_string(*ended) : "did not end")
         << ", not with status " << status << ". " << PrintedText(process.Output());
}

}  // namespace tarnwick
