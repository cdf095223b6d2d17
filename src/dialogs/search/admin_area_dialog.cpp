#include "dialogs/search/admin_area_dialog.h"

#include "foundation/locale/messages.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {

int32_t RunAdminAreaDialog(const CAdminAreaSection& section, int32_t area_id) {
  return MakeRef<CAdminAreaDialog>(section.GetAreaTable())->Run(area_id);
}

void CAdminAreaListModel::SetArea(int32_t area) {
  children_.Clear();
  for (int32_t child = areas_.ReadArea(area).first_child; child != NO_AREA;
       child = areas_.ReadArea(child).next_sibling) {
    children_.Append(child);
  }
  NotifyChanged();
}

CAdminAreaDialog::CAdminAreaDialog(const CAdminAreaTable& areas)
    : areas_(areas), ok_(this, Message(MSG_OK)) {
  SetCaption(Message(MSG_TITLE_ADMIN_AREAS));
  child_list_.SetModel(children_);
  CentreInWorkArea(364, 410);
}

int32_t CAdminAreaDialog::Run(int32_t area_id) {
  if (areas_.Count() > 0) MoveToArea(std::max(areas_.FindById(area_id), 0));
  RunUntilClosed();
  return path_.IsEmpty() ? area_id : areas_.ReadArea(path_.Last()).id;
}

void CAdminAreaDialog::OnLayout() {
  constexpr int OK_WIDTH = 60;
  const Rect client = GetClientRect();
  const Rect inner = {2, 2, std::max(client.x1 - 2, 22), std::max(client.y1 - 30, 22)};
  const int middle = inner.Centre().y;
  path_list_.Place({inner.x0, inner.y0, inner.x1, middle});
  child_list_.Place({inner.x0, middle, inner.x1, inner.y1});
  ok_.Place((client.Width() - OK_WIDTH) / 2, std::max(client.y1, 20) - 1 - BUTTON_HEIGHT, OK_WIDTH,
            BUTTON_HEIGHT);
}

void CAdminAreaDialog::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type == EVENT_CLICKED && child == &ok_) {
    Accept();
  } else if (event.type == EVENT_CLICKED && child == &child_list_) {
    if (child_list_.GetSelectedRow() >= 0)
      MoveToArea(children_->ChildAt(child_list_.GetSelectedRow()));
  } else if (event.type == EVENT_SELECTION_CHANGED && child == &path_list_) {
    if (path_list_.GetSelectedRow() >= 0) MoveToArea(path_[path_list_.GetSelectedRow()]);
  }
}

void CAdminAreaDialog::MoveToArea(int32_t area) {
  const RepaintLock lock(this);
  path_.Clear();
  CStringArray names;
  for (int32_t above = area; above != NO_AREA; above = areas_.ReadArea(above).parent) {
    path_.InsertAt(0, above);
    names.InsertAt(0, areas_.GetName(above));
  }
  path_list_.SetItems(std::move(names));
  path_list_.SetSelectedRow(path_.Count() - 1);
  children_->SetArea(area);
}

}  // namespace tarnwick
