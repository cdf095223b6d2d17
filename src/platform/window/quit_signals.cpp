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
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool OsQuitSignalled() { return signalled; }

}  // namespace tarnwick
