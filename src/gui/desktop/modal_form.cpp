#include "gui/desktop/modal_form.h"

#include <utility>

#include "gui/desktop/desktop.h"

namespace tarnwick {

CModalForm::CModalForm(CDesktop* desktop, WidgetFlags flags)
    : CWidget(desktop, flags), next_form_(std::exchange(first_form_, this)) {}

CModalForm::~CModalForm() {
  EnableOtherForms();
  CModalForm** link = &first_form_;
  while (*link != this) link = &(*link)->next_form_;
  *link = next_form_;
}

void CModalForm::Show() {
  Raise();
  SetVisible(true);
}

void CModalForm::RunModal() {
  if (modal_) return;
  const KeepAlive alive(this);
  modal_ = true;
  // A form that existed before the dialog that now runs it was disabled by that dialog.
  while (!disabled_by_.IsEmpty()) RestoreAfterModal(disabled_by_.Last());
  Show();
  if (modal_) DisableOtherForms();

  while (modal_ && GetDesktop()->WaitAndDispatch()) {
  }
  if (modal_) Close();
}

void CModalForm::OnEvent(Event& event) {
  if (event.type != EVENT_CLOSED) return;
  modal_ = false;
  EnableOtherForms();
}

// Each search starts afresh, because the handlers of EVENT_ENABLED_CHANGED may destroy forms.
CModalForm* CModalForm::FindForm(FunctionRef<bool(const CModalForm&)> matches) {
  CModalForm* form = first_form_;
  while (form && !matches(*form)) form = form->next_form_;
  return form;
}

void CModalForm::DisableOtherForms() {
  const auto is_free = [this](const CModalForm& form) {
    return &form != this && !form.disabled_by_.Contains(this);
  };
  const RepaintLock lock(this);
  while (CModalForm* form = FindForm(is_free)) form->DisableForModal(this);
}

void CModalForm::EnableOtherForms() {
  const auto is_held = [this](const CModalForm& form) { return form.disabled_by_.Contains(this); };
  while (CModalForm* form = FindForm(is_held)) form->RestoreAfterModal(this);
}

void CModalForm::DisableForModal(const CModalForm* modal_form) {
  disabled_by_.Append(modal_form);
  if (disabled_by_.Count() > 1) return;
  saved_enabled_ = IsEnabled();
  SetEnabled(false);
}

void CModalForm::RestoreAfterModal(const CModalForm* modal_form) {
  disabled_by_.RemoveAt(disabled_by_.IndexOf(modal_form));
  if (disabled_by_.IsEmpty()) SetEnabled(saved_enabled_);
}

}  // namespace tarnwick
