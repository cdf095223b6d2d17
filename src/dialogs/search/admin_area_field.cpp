#include "dialogs/search/admin_area_field.h"

#include "dialogs/search/admin_area_dialog.h"
#include "gui/desktop/ui_colour.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {

void CAdminAreaField::SetSection(const ObjectRef<CAdminAreaSection>& section, int32_t area_id) {
  section_ = section;
  SetValue(area_id);
}

void CAdminAreaField::SetValue(int32_t area_id) {
  area_id_ = area_id;
  const int32_t index = section_->GetAreaTable().FindById(area_id);
  name_ = index == NO_AREA ? String() : section_->GetAreaTable().GetName(index);
  Repaint();
}

void CAdminAreaField::Paint(CCanvas& canvas) {
  CArrowField::Paint(canvas);
  const int top = (GetClientRect().Height() - TextHeight(UI_FONT_NORMAL)) / 2;
  DrawUiText(canvas, UI_FONT_NORMAL, name_, 1, top, UiColour(COLOUR_BLACK));
}

void CAdminAreaField::Open() {
  const int32_t chosen = RunAdminAreaDialog(*section_, area_id_);
  NotifyClicked();
  if (chosen == area_id_) return;
  SetValue(chosen);
  NotifyValueChanged();
}

}  // namespace tarnwick
