#include "gui/native/message_loop.h"

#include <algorithm>

#include "gui/native/ticker.h"
#include "gui/native/window_frame.h"
#include "platform/window/events.h"
#include "platform/window/quit_signals.h"

namespace tarnwick {
namespace {

// Neither a signal nor a second start of the program ends a wait for events.
constexpr int LONGEST_WAIT_MS = 200;

bool quit_posted = false;

// False when no event came in time.
bool DeliverNextEvent(int wait_ms) {
  const std::optional<OsEvent> event = OsNextEvent(wait_ms);
  if (!event) return false;
  for (const ObjectRef<CWindowFrame>& frame : CWindowFrame::All()) {
    if (frame->Native().Id() != event->window) continue;
    frame->Deliver(*event);
    break;
  }
  return true;
}

void AttendToFrames() {
  for (const ObjectRef<CWindowFrame>& frame : CWindowFrame::All()) {
    frame->RaiseIfRequested();
    frame->Update();
  }
}

}  // namespace

bool WaitAndDispatchUnlessSignalled() {
  if (OsQuitSignalled()) return false;
  AttendToFrames();
  // Input goes first, so that ticks which take their whole period cannot lock the user out.
  const int wait_ms = CTickerThread::MillisecondsToNextTick().value_or(LONGEST_WAIT_MS);
  if (!DeliverNextEvent(std::min(wait_ms, LONGEST_WAIT_MS))) CTickerThread::SendDueTick();
  return true;
}

bool WaitAndDispatchMessage() { return !quit_posted && WaitAndDispatchUnlessSignalled(); }

bool DispatchPendingMessages() {
  while (!IsQuitting() && DeliverNextEvent(0)) continue;
  if (!IsQuitting()) CTickerThread::SendDueTick();
  AttendToFrames();
  return !IsQuitting();
}

void PostQuit() { quit_posted = true; }

bool IsQuitting() { return quit_posted || OsQuitSignalled(); }

void RaiseOnSecondStart(CWindow& window, OsInstanceLock& lock) {
  if (CWindowFrame* frame = CWindowFrame::Of(window)) frame->RaiseOnRequestOf(lock);
}

}  // namespace tarnwick
