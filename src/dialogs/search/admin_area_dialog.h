#pragma once

#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/services/dialog.h"
#include "mapdb/places/admin_area_section.h"

namespace tarnwick {

// Lets the user walk the tree of areas from this one, and returns the id of the area reached. There
// is no Cancel.
int32_t RunAdminAreaDialog(const CAdminAreaSection& section, int32_t area_id);

// The children of one area.
class CAdminAreaListModel : public CTextListModel {
 public:
  // The table must outlive the model.
  explicit CAdminAreaListModel(const CAdminAreaTable& areas) : areas_(areas) {}

  // Both by record index.
  void SetArea(int32_t area);
  int32_t ChildAt(int row) const { return children_[row]; }

  int RowCount() const override { return children_.Count(); }
  String GetRowText(int row) const override { return areas_.GetName(children_[row]); }

 private:
  const CAdminAreaTable& areas_;
  CIntArray children_;
};

// Above, the path from the top area down to the current one; below, its children.
class CAdminAreaDialog : public CDialog {
 public:
  explicit CAdminAreaDialog(const CAdminAreaTable& areas);

  int32_t Run(int32_t area_id);

  void OnLayout() override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void MoveToArea(int32_t area);

  const CAdminAreaTable& areas_;
  CIntArray path_;  // record indexes
  CStringListView path_list_{this};
  ObjectRef<CAdminAreaListModel> children_ = MakeRef<CAdminAreaListModel>(areas_);
  CListView child_list_{this};
  CTextButton ok_;
};

}  // namespace tarnwick
