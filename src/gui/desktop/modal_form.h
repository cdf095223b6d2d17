#pragma once

#include "foundation/containers/array.h"
#include "gui/desktop/widget.h"

namespace tarnwick {

// The base of dialogs and of the main frame: a top-level widget that can keep all other forms
// disabled while it is open.
class CModalForm : public CWidget {
 public:
  explicit CModalForm(CDesktop* desktop, WidgetFlags flags = WIDGET_DIALOG_FRAME);
  ~CModalForm() override;

  // Raises and shows it, without modality.
  void Show();
  // Shows it with the other forms disabled and dispatches messages until it is closed. When the
  // program is quitting it is closed from here. Returns at once when it is running already.
  void RunModal();

  // Modality without a loop. A form is enabled again, if it was before, when the last form that
  // disabled it lets go. Repeating either call changes nothing.
  void DisableOtherForms();
  void EnableOtherForms();

  // Ends the modality on EVENT_CLOSED, so subclasses call it from their own.
  void OnEvent(Event& event) override;

 private:
  void DisableForModal(const CModalForm* modal_form);
  void RestoreAfterModal(const CModalForm* modal_form);
  static CModalForm* FindForm(FunctionRef<bool(const CModalForm&)> matches);

  // The registry of all forms, linked through the forms themselves.
  static inline CModalForm* first_form_ = nullptr;
  CModalForm* next_form_ = nullptr;

  CVector<const CModalForm*> disabled_by_;
  bool saved_enabled_ = true;
  bool modal_ = false;
};

}  // namespace tarnwick
