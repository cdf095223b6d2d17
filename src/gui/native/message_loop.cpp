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

// The kind of the event; nothing when none came in time.
std::optional<OsEventKind> DeliverNextEvent(int wait_ms) {
  const std::optional<OsEvent> event = OsNextEvent(wait_ms);
  if (!event) return std::nullopt;
  for (const ObjectRef<CWindowFrame>& frame : CWindowFrame::All()) {
    if (frame->Native().Id() != event->window) continue;
    frame->Deliver(*event);
    break;
  }
  return event->kind;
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
  // Input goes first, so that ticks which take their whole period cannot lock the user out. Moves
  // do not pile up, and a drag that is slow to draw always has another waiting, so they take turns.
  const int wait_ms = CTickerThread::MillisecondsToNextTick().value_or(LONGEST_WAIT_MS);
  const std::optional<OsEventKind> kind = DeliverNextEvent(std::min(wait_ms, LONGEST_WAIT_MS));
  if (!kind || kind == OsEventKind::MOUSE_MOVE) CTickerThread::SendDueTick();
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
