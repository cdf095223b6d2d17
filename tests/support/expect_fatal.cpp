/*
 * Runs work in a forked child, so that a fatal error, a crash or an endless loop there becomes an
 * Outcome for the caller.
 */
#include "support/expect_fatal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tarnwick {

std::string FatalCodeText(FatalError code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", code);
  return text;
}

Outcome RunIsolated(const std::function<void()>& work, int timeout_seconds) {
  // Output still buffered at the fork would be copied into the child and could appear twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    SetFatalErrorHook([](FatalError) { _exit(FATAL_EXIT_STATUS); });
    alarm(timeout_seconds);
    work();
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return Outcome::CRASHED;
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? Outcome::HUNG : Outcome::CRASHED;
  if (WEXITSTATUS(status) == FATAL_EXIT_STATUS) return Outcome::FATAL;
  return WEXITSTATUS(status) == 0 ? Outcome::FINISHED : Outcome::CRASHED;
}

}  // namespace tarnwick
