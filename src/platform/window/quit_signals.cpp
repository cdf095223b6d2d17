/*
 * Each caught signal only sets a flag, which OsQuitSignalled reads and nothing clears.
 */
#include "platform/window/quit_signals.h"

#include <atomic>
#include <csignal>

namespace tarnwick {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void OsCatchQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { signalled = true; };
  // System calls that a signal interrupts are resumed where possible, instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  struct sigaction hang_up = {};
  sigaction(SIGHUP, nullptr, &hang_up);
  if (hang_up.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
}

bool OsQuitSignalled() { return signalled; }

}  // namespace tarnwick
