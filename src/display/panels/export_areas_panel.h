#pragma once

#include "display/areas/export_area.h"
#include "engine/document/map_document.h"
#include "gui/controls/list_view.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// Lists the export areas. A click makes one the current area, and a double click edits its level.
class CExportAreasPanel : public CFillPanel, private CListener {
 public:
  CExportAreasPanel(CWidget* parent, const ObjectRef<CMapDocument>& document,
                    const ObjectRef<CExportAreaList>& areas);
  ~CExportAreasPanel() override { areas_->Remove(this); }

  void ClearSelection() { areas_->SetCurrent(-1); }

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void OnNotify(int code, intptr_t data) override;
  String RowText(const CExportArea& area) const;
  void EditLevel(int index);

  ObjectRef<CMapDocument> document_;
  ObjectRef<CExportAreaList> areas_;
  CStringListView list_{this};
};

}  // namespace tarnwick
