/*
 * Shows each export area as a text row below a painted title bar, and follows the shared area list
 * as its listener. User input is written to that list only, as a new current area or a changed
 * level; the rows themselves are changed in the notification handler. Row numbers and area indexes
 * are used as one and the same.
 */
#include "display/panels/export_areas_panel.h"

#include "display/panels/export_level_dialog.h"
#include "engine/search/area_tree.h"
#include "foundation/core/join.h"
#include "foundation/locale/coordinate_text.h"
#include "foundation/locale/messages.h"
#include "gui/desktop/bevel.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/ui_text.h"
#include "mapdb/map_database.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/projection/map_projection.h"

namespace tarnwick {
namespace {

constexpr int TITLE_HEIGHT = 22;

// A corner may lie outside the map, so both coordinates are clamped first: an x of -50 is
// converted as 0.
String CornerText(const CMapProjection& projection, Point corner) {
  const int32_t size = projection.GetSize();
  const GeoPoint degrees =
      projection.MapToDegrees({std::clamp(corner.x, 0, size), std::clamp(corner.y, 0, size)});
  return FormatLongitude(degrees.longitude) + " " + FormatLatitude(degrees.latitude);
}

}  // namespace

CExportAreasPanel::CExportAreasPanel(CWidget* parent, const ObjectRef<CMapDocument>& document,
                                     const ObjectRef<CExportAreaList>& areas)
    : CFillPanel(parent), document_(document), areas_(areas) {
  areas_->Add(this);
  CExportAreasPanel::OnLayout();
}

void CExportAreasPanel::OnLayout() {
  const Rect client = GetClientRect();
  // In a panel lower than the title bar, the bottom edge stops at TITLE_HEIGHT, so that the
  // rectangle does not turn upside down.
  list_.Place({0, TITLE_HEIGHT, client.x1, std::max(client.y1, TITLE_HEIGHT)});
}

void CExportAreasPanel::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  const int width = GetClientRect().Width();
  canvas.FillRect(Rect::FromSize(0, 0, width, TITLE_HEIGHT - 1), UiColour(COLOUR_SHADOW));
  DrawEtchedHLine(canvas, 0, 0, width);
  DrawTextCentred(canvas, UI_FONT_BOLD, Message(MSG_TITLE_EXPORT_AREAS), 0,
                  (TITLE_HEIGHT - TextHeight(UI_FONT_BOLD)) / 2, width, RGB565_WHITE);
}

void CExportAreasPanel::OnChildEvent(CWidget* child, const Event& event) {
  if (child != &list_) return;
  // A row of -1 is passed on as well and leaves no area current, just as ClearSelection does. The
  // double click below needs a real row, because its index is used to read an area.
  if (event.type == EVENT_SELECTION_CHANGED) areas_->SetCurrent(list_.GetSelectedRow());
  if (event.type == EVENT_DOUBLE_CLICKED && list_.GetSelectedRow() >= 0)
    EditLevel(list_.GetSelectedRow());
}

void CExportAreasPanel::OnNotify(int code, intptr_t data) {
  if (code == LISTENER_ADDED || code == LISTENER_REMOVED) return;
  const RepaintLock lock(this);
  if (code == EXPORT_AREAS_CLEARED) list_.Clear();
  // A new area is read from the end of the list, while an update brings the index of its area in
  // `data`.
  if (code == EXPORT_AREA_ADDED) list_.AddItem(RowText(areas_->GetAreas().Last()));
  if (code == EXPORT_AREA_UPDATED) {
    const auto index = static_cast<int>(data);
    list_.SetItem(index, RowText(areas_->GetArea(index)));
  }
  // This comes last because the current area may be the one whose row was added just above.
  list_.SetSelectedRow(areas_->GetCurrent());
}

String CExportAreasPanel::RowText(const CExportArea& area) const {
  CMapDatabase& map = *document_->GetMapDatabase();
  CMapProjection projection;
  projection.Attach(map);
  const String corners = CornerText(projection, area.rect.TopLeft()) + " " +
                         CornerText(projection, area.rect.BottomRight());
  const CStringArray place = AreaNames(map.GetAdminSection().GetAreaTable(), area.placeId, true);
  // An area without place names shows only its two corners; otherwise the names follow after a
  // dash, with slashes between them.
  return place.IsEmpty() ? corners : corners + " - " + StrJoin(place.Span(), "/");
}

void CExportAreasPanel::EditLevel(int index) {
  // A cancelled dialog returns nothing, and the level stays as it was.
  if (const auto level = RunExportLevelDialog(areas_->GetArea(index).level))
    areas_->SetLevel(index, *level);
}

}  // namespace tarnwick
