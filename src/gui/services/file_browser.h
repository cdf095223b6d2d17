#pragma once

#include "gui/controls/list_view.h"
#include "gui/desktop/fill_panel.h"
#include "gui/services/dir_list_model.h"

namespace tarnwick {

// A panel that shows one folder; a click on a folder or a drive enters it. Every click on a row
// sends EVENT_VALUE_CHANGED, followed by EVENT_FOLDER_MISSING when the folder was no longer there.
class CFileBrowser : public CFillPanel {
 public:
  explicit CFileBrowser(CWidget* parent);

  // As the operations of CDirListModel. They leave no row selected.
  bool SetPath(const String& path, bool folders_only, CStringSortedArray extensions);
  bool EnterFolder(const String& path);
  // Empty when no row is selected.
  String GetSelectedPath() const;

  void OnLayout() override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void OpenSelectedRow();

  ObjectRef<CDirListModel> model_ = MakeRef<CDirListModel>();
  CListView list_{this};
};

}  // namespace tarnwick
