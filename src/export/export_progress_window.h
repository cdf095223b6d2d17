#pragma once

#include <optional>

#include "export/cut/progress_sink.h"
#include "gui/services/progress_dialog.h"

namespace tarnwick {

// "In progress (3/12)".
String PhaseTitle(int phase, int phase_count);

// Shows the phases of an export in a progress dialog, which disables the other forms while it
// lives. Messages are dispatched ten times a second at most, so that millions of steps cost little.
class CExportProgressWindow : public CExportProgressSink {
 public:
  explicit CExportProgressWindow(int phase_count) : phase_count_(phase_count) {}
  ~CExportProgressWindow() override { dialog_->Close(); }

 private:
  void StartPhase(int32_t range) override;
  bool MoveTo(int32_t position) override;

  ObjectRef<CProgressDialog> dialog_ = CreateProgressDialog(1, "");
  int phase_count_;
  int phase_ = 0;
  std::optional<uint32_t> last_tick_;  // of the last dispatch, or of the phase's first move
};

}  // namespace tarnwick
