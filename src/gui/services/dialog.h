#pragma once

#include <optional>

#include "gui/desktop/app_desktop.h"
#include "gui/desktop/desktop_host.h"
#include "gui/desktop/modal_form.h"

namespace tarnwick {

// In the desktop layout both give WIDGET_DIALOG_FRAME.
enum class DialogFrame {
  BY_LAYOUT,  // none in the handheld layout, where the dialog fills the screen
  KEEP,
};

// The base of the application's dialogs: a form on AppDesktop. Each comes with a free function
// that makes it, runs it and returns what the user chose. CWidget shows how to fill one.
class CDialog : public CModalForm {
 public:
  explicit CDialog(DialogFrame frame = DialogFrame::BY_LAYOUT);
  explicit CDialog(WidgetFlags flags) : CModalForm(AppDesktop, flags) {}

  // Gives it this size, or as much as fits, in the middle of the work area, and does so again
  // whenever the screen changes size.
  void CentreInWorkArea(int width, int height);

  // RunModal; true when the dialog ended with Accept, false when it was closed in any other way.
  bool RunUntilClosed();
  void Accept();

  // Subclasses call it from their own.
  void OnEvent(Event& event) override;

 private:
  std::optional<ScreenSize> centred_size_;
  bool accepted_ = false;
};

}  // namespace tarnwick
