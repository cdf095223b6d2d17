/*
 * Shows what lies under a point of the map: its name, road, coordinates and the administrative
 * areas around it. The dialog changes nothing on the map; it notes the wanted action and the
 * chosen area, closes, and Run returns both to the caller. The list of areas and area_records_
 * grow together, so that a row number finds its record.
 */
#include "shell/dialogs/point_info_dialog.h"

#include "dialogs/common/point_dialog.h"
#include "engine/search/area_tree.h"
#include "foundation/core/text.h"
#include "gui/services/host_services.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/projection/map_projection.h"
#include "shell/hovered_object.h"

namespace tarnwick {
namespace {

// The field's coordinate with a sign in place of its hemisphere letter.
String SignedText(const CEditField& field, double degrees) {
  // The last character is the hemisphere letter and is dropped: 2.35W with a negative value
  // becomes -2.35. The value gives only the sign, the digits are those on display.
  const String& text = field.GetText();
  return (degrees < 0 ? "-" : "") + StrSub(text, 0, text.Length() - 1);
}

class CPointInfoDialog : public CPointDialog {
 public:
  CPointInfoDialog(const CMapDatabase& map, const HoverInfo& hover, CoordinatePair position)
      : CPointDialog(MSG_TITLE_INFORMATION, hover.text, position,
                     HoverIcon(hover.kind, hover.category), hover.kind == HOVER_POI),
        position_(position) {
    CentreInWorkArea(INFO_DIALOG_WIDTH, INFO_DIALOG_HEIGHT);
    ShowFixed(road_, hover.road.name);
    road_.SetVisible(hover.kind == HOVER_ROAD);
    areas_.SetVisible(hover.kind != HOVER_MAP_POINT);
    // An object can yield more than one area, and each adds its own path to the same list.
    for (const int32_t id : HoverAreaIds(map, hover)) {
      FillAdminPath(map.GetAdminSection().GetAreaTable(), id);
    }
  }

  PointInfoResult Run() {
    RunModal();
    if (area_records_.IsEmpty()) return {action_};
    // No selection gives row -1, which counts as row 0. The dividing line holds NO_AREA and also
    // falls back to row 0, which is never a line itself. With the records 12, 3, NO_AREA, 40, row
    // 2 gives 12 and row 3 gives 40.
    const int32_t chosen = area_records_[std::max(areas_.GetSelectedRow(), 0)];
    return {action_, chosen == NO_AREA ? area_records_[0] : chosen};
  }

  void OnLayout() override {
    constexpr int GAP = 2;
    CPointDialog::OnLayout();
    road_.SetGeometry(MARGIN, 52, name_.GetRect().x1 + 1 - MARGIN, name_.GetHeight());
    // The stack is built upwards from the bottom edge of the longitude field, so the first button
    // named below is the lowest.
    int top = longitude_.GetRect().y1 + 1 - ACTION_HEIGHT;
    for (CTextButton* button : {&centre_place_, &centre_point_, &copy_}) {
      PlaceAction(*button, top);
      top -= ACTION_HEIGHT + GAP;
    }
  }

  void Paint(CCanvas& canvas) override {
    CPointDialog::Paint(canvas);
    DrawLabelAbove(canvas, MSG_ROAD_NAME_LABEL, road_);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    // A click in the list only selects an area; without this test it would close the dialog.
    if (event.type != EVENT_CLICKED || child == &areas_) return;
    // Copying returns early and leaves the dialog open, unlike the other buttons.
    if (child == &copy_) {
      return ClipboardSetText(SignedText(latitude_, position_.latitude) + "; " +
                              SignedText(longitude_, position_.longitude));
    }
    if (child == &centre_point_) action_ = POINT_ACTION_CENTRE_POINT;
    if (child == &centre_place_) action_ = POINT_ACTION_CENTRE_PLACE;
    // Also reached by buttons that set no action, which then stays POINT_ACTION_NONE.
    Close();
  }

 private:
  // From the area itself up to the widest one below the root. A line parts it from an earlier path.
  void FillAdminPath(const CAdminAreaTable& table, int32_t id) {
    const CIntArray path = AreaPath(table, id, false);
    if (path.IsEmpty()) return;
    // Added only between two paths, so the list never begins with a line.
    if (!area_records_.IsEmpty()) AddRow("____________________", NO_AREA);
    for (const int32_t record : path) AddRow(table.GetName(record), record);
  }

  // The only place that adds rows, which keeps the list and the records at the same length.
  void AddRow(const String& text, int32_t record) {
    areas_.AddItem(text);
    area_records_.Append(record);
  }

  CoordinatePair position_;
  PointAction action_ = POINT_ACTION_NONE;
  CIntArray area_records_;  // by row
  CEditField road_{this};
  CTextButton copy_{this, Message(MSG_COPY)};
  CTextButton centre_point_{this, Message(MSG_CENTER_COORDINATES)};
  CTextButton centre_place_{this, Message(MSG_CENTER_PLACE)};
};

}  // namespace

PointInfoResult RunPointInfoDialog(CMapDatabase& map, const HoverInfo& hover) {
  CMapProjection projection;
  projection.Attach(map);
  const GeoPoint degrees = projection.MapToDegrees(hover.mapPoint);
  // Longitude goes first in the pair.
  return MakeRef<CPointInfoDialog>(map, hover, CoordinatePair{degrees.longitude, degrees.latitude})
      ->Run();
}

}  // namespace tarnwick
