#pragma once

#include "foundation/core/progress.h"
#include "gui/controls/button.h"
#include "gui/services/dialog.h"
#include "gui/services/time_left.h"

namespace tarnwick {

// The "In progress..." dialog: a bar, the time left and Cancel. It has no loop of its own. The
// other forms stay disabled until the working code closes or releases it, and that code lends the
// user interface its time through SetProgress.
class CProgressDialog : public CDialog {
 public:
  // Hidden until Open.
  explicit CProgressDialog(int maximum);

  // Disables the other forms and shows it.
  void Open();
  // Empties the bar and restarts the estimate for a further phase of the work. A Cancel stays, and
  // so does the time left until the new phase has run for a second.
  void Restart(int maximum);
  // Moves the bar, repainting it ten times a second at most, and dispatches pending messages. False
  // means stop: the user cancelled or the program is quitting.
  bool SetProgress(int value);

  // The same as Cancel: only the working code may take the dialog away.
  void RequestClose() override { cancelled_ = true; }
  void Paint(CCanvas& canvas) override;
  void OnLayout() override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void PaintTimeLeft(CCanvas& canvas, const Rect& bar) const;

  CTextButton cancel_button_;
  int position_ = 0;
  int maximum_;
  bool cancelled_ = false;
  TimeLeftEstimate time_left_;
};

// An open dialog; a title replaces the usual caption.
ObjectRef<CProgressDialog> CreateProgressDialog(int maximum, const char* title = nullptr);

// For SetProgressFactory: shows the operation in a progress dialog until it is released.
ObjectRef<CProgress> ShowProgressInDialog(int maximum, const char* title);

}  // namespace tarnwick
