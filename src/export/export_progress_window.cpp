/*
 * Turns the positions that the cut reports into dialog updates. Each phase restarts the bar and
 * forgets the last tick, so its first move only notes the time.
 */
#include "export/export_progress_window.h"

#include "foundation/core/text.h"
#include "foundation/locale/messages.h"
#include "platform/clock.h"

namespace tarnwick {

namespace {

constexpr uint32_t DISPATCH_MILLISECONDS = 100;

}  // namespace

String PhaseTitle(int phase, int phase_count) {
  return Message(MSG_TITLE_IN_PROGRESS) + " (" + StrFromInt(phase) + "/" + StrFromInt(phase_count) +
         ")";
}

void CExportProgressWindow::StartPhase(int32_t range) {
  last_tick_.reset();
  dialog_->SetCaption(PhaseTitle(++phase_, phase_count_));
  dialog_->Restart(range);
}

bool CExportProgressWindow::MoveTo(int32_t position) {
  const uint32_t now = OsTickCount();
  if (!last_tick_) last_tick_ = now;
  // The unsigned difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x60 it gives
  // 112. A skipped move returns true without asking the dialog.
  if (now - *last_tick_ < DISPATCH_MILLISECONDS) return true;
  last_tick_ = now;
  return dialog_->SetProgress(position);
}

}  // namespace tarnwick
