/*
 * Fills the list with the directions of the document's route, and turns a selected line into a
 * highlight and a new map centre. Refresh does nothing while the panel is hidden, so route changes
 * are ignored then and caught up with when it is shown again.
 */
#include "display/panels/road_sheet_panel.h"

#include "engine/preferences/preferences.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

CRoadSheetPanel::CRoadSheetPanel(CWidget* parent, const ObjectRef<CMapDocument>& document)
    : CFillPanel(parent), document_(document) {
  // The model is connected before the panel becomes a listener, because LISTENER_ADDED leads to a
  // refresh.
  list_.SetModel(rows_);
  document_->Add(this);
  CRoadSheetPanel::OnLayout();
}

void CRoadSheetPanel::Refresh() {
  if (!IsVisible()) return;
  const ObjectRef<CRouteResult> route = GetRoute();
  // Without a map, a route or any elements the sheet is empty, which also removes the old rows.
  const bool any = route && !route->elements.IsEmpty();
  rows_->SetSheet(
      any ? CRoadSheetBuilder::Build(CurrentRouteOptions(), document_->GetMapDatabase(), *route)
          : CRoadSheet());
}

void CRoadSheetPanel::OnLayout() {
  constexpr int SMALLEST = 20;
  // The list reaches at least to 20, 20, even when the panel has been made smaller than that.
  list_.Place(RectUnion(GetClientRect(), Point{SMALLEST, SMALLEST}));
}

void CRoadSheetPanel::OnEvent(Event& event) {
  if (event.type == EVENT_FOCUS_GAINED) list_.SetFocus();
  if (event.type != EVENT_VISIBILITY_CHANGED) return;
  Refresh();
  // On hiding, the refresh above has no effect, and only the highlight is left to be taken back.
  if (!IsVisible() && GetRoute()) document_->SetRouteHighlight({});
}

void CRoadSheetPanel::OnChildEvent(CWidget* child, const Event& event) {
  // A negative row means that nothing is selected, and it must not reach RowStep as an index.
  if (event.type != EVENT_SELECTION_CHANGED || child != &list_ || list_.GetSelectedRow() < 0)
    return;
  if (const ObjectRef<CRouteResult> route = GetRoute())
    SelectStep(rows_->RowStep(list_.GetSelectedRow()), *route);
}

void CRoadSheetPanel::OnNotify(int code, intptr_t /*data*/) {
  // The navigation window changes the route while it keeps all other listeners away.
  if (code == LISTENER_ADDED || code == MAPDOC_ROUTE_CHANGED || code == MAPDOC_OPENED ||
      code == MAPDOC_CLOSED) {
    Refresh();
  }
}

void CRoadSheetPanel::SelectStep(const CRoadSheetStep& step, const CRouteResult& route) {
  const RepaintLock lock(this);
  const bool arrival = step.instruction.kind == INSTRUCTION_ARRIVAL;
  // A step without elements has no place on the route to show. The arrival is let through because
  // its point comes from the route itself.
  if (!arrival && step.element_count == 0) return;
  if (arrival || step.first_element == 0) {
    document_->SetRouteHighlight({});
    document_->SetCenter((arrival ? route.arrival : route.departure).GetPoint());
    return;
  }
  document_->HighlightRouteSteps({step.first_element, step.roundabout_element_count},
                                 step.road_number_stretch);
  const CPairArray shape = RoadAccessor(document_->GetMapDatabase())
                               .GetSegmentPoints(route.elements[step.first_element].segment);
  // The map is centred on the point where the first segment of the manoeuvre begins.
  if (!shape.IsEmpty()) document_->SetCenter(shape[0]);
}

}  // namespace tarnwick
