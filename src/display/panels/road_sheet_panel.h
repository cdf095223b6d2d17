#pragma once

#include "display/panels/road_sheet_list_model.h"
#include "engine/document/map_document.h"
#include "gui/controls/list_view.h"
#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// Lists the directions of the document's route while it is visible. Selecting a line highlights
// that manoeuvre and centres the map on it.
class CRoadSheetPanel : public CFillPanel, private CListener {
 public:
  CRoadSheetPanel(CWidget* parent, const ObjectRef<CMapDocument>& document);
  ~CRoadSheetPanel() override { document_->Remove(this); }

  // After a change of the language or of the speeds.
  void Refresh();

  void OnLayout() override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  void OnNotify(int code, intptr_t data) override;
  // Null without a map.
  ObjectRef<CRouteResult> GetRoute() const {
    return document_->IsOpen() ? document_->GetRoute() : nullptr;
  }
  void SelectStep(const CRoadSheetStep& step, const CRouteResult& route);

  ObjectRef<CMapDocument> document_;
  ObjectRef<CRoadSheetListModel> rows_ = MakeRef<CRoadSheetListModel>();
  CListView list_{this};
};

}  // namespace tarnwick
