#include "gui/services/dialog.h"

#include "gui/services/host_services.h"

namespace tarnwick {

CDialog::CDialog(DialogFrame frame)
    : CDialog(HandheldLayout && frame == DialogFrame::BY_LAYOUT ? WIDGET_BORDER_NONE
                                                                : WIDGET_DIALOG_FRAME) {}

void CDialog::CentreInWorkArea(int width, int height) {
  centred_size_ = {width, height};
  SetRect(CentredInWorkArea(width, height));
}

bool CDialog::RunUntilClosed() {
  const KeepAlive alive(this);
  accepted_ = false;
  RunModal();
  return accepted_;
}

void CDialog::Accept() {
  accepted_ = true;
  Close();
}

void CDialog::OnEvent(Event& event) {
  CModalForm::OnEvent(event);
  if (event.type == EVENT_REPAINT_ALL && centred_size_) {
    SetRect(CentredInWorkArea(centred_size_->width, centred_size_->height));
  }
}

}  // namespace tarnwick
