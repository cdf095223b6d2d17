#include "dialogs/poi/poi_info_dialog.h"

#include "engine/search/area_tree.h"
#include "engine/search/poi_geography.h"
#include "foundation/locale/coordinate_text.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/edit_field.h"
#include "gui/controls/list_view.h"
#include "gui/desktop/ui_colour.h"
#include "gui/graphics/canvas.h"
#include "gui/graphics/image.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

constexpr int MARGIN = 8;
constexpr int LABEL_RISE = 16;  // from a field's top to its label's

class CPoiInfoDialog : public CDialog {
 public:
  CPoiInfoDialog(const Poi& poi, CStringArray areas)
      : CDialog(WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON), category_(poi.category) {
    SetCaption(Message(MSG_TITLE_POI_INFORMATION));
    CentreInWorkArea(INFO_DIALOG_WIDTH, INFO_DIALOG_HEIGHT);
    ShowFixed(name_, poi.name);
    ShowFixed(latitude_, FormatLatitude(poi.position.y / POI_UNITS_PER_DEGREE));
    ShowFixed(longitude_, FormatLongitude(poi.position.x / POI_UNITS_PER_DEGREE));
    areas_.SetItems(std::move(areas));
  }

  PoiAction Run() {
    RunUntilClosed();
    return action_;
  }

  void OnLayout() override {
    constexpr int ACTION_WIDTH = 85;
    constexpr int ACTION_HEIGHT = 23;
    const Rect client = GetClientRect();
    const int height = name_.GetHeight();
    name_.Place(32, MARGIN, std::max(client.Width() - 40, 0), height);
    const int width = std::max(client.Width() - ACTION_WIDTH - 21, 0);
    latitude_.Place(MARGIN, 99, width, height);
    longitude_.Place(MARGIN, 139, width, height);
    centre_.Place(latitude_.GetRect().x1 + 5, latitude_.GetRect().y0, ACTION_WIDTH, ACTION_HEIGHT);
    delete_.Place(centre_.GetRect().x0, centre_.GetRect().y1 + 5, ACTION_WIDTH, ACTION_HEIGHT);
    const Rect list = {MARGIN, 179, std::max(client.x1 - MARGIN, 28),
                       std::max(client.y1 - 30, 199)};
    areas_.Place(list);
    ok_.Place(list.x0 + (list.Width() - BUTTON_WIDTH) / 2, list.y1 + 4, BUTTON_WIDTH,
              BUTTON_HEIGHT);
  }

  void Paint(CCanvas& canvas) override {
    CDialog::Paint(canvas);
    DrawLabel(canvas, MSG_LATITUDE, MARGIN, latitude_.GetRect().y0 - LABEL_RISE);
    DrawLabel(canvas, MSG_LONGITUDE, MARGIN, longitude_.GetRect().y0 - LABEL_RISE);
    DrawLabel(canvas, MSG_ADMIN_AREA_LABEL, MARGIN, areas_.GetRect().y0 - LABEL_RISE);
    canvas.DrawRect({7, 9, 26, 28}, UiColour(COLOUR_BLACK));
    canvas.DrawRect({8, 8, 27, 27}, UiColour(COLOUR_BLACK));
    canvas.FillRect({9, 9, 26, 26}, UiColour(COLOUR_WHITE));
    DrawResourceImage(GetPoiCategoryModel()->GetIcon(category_), 10, 10, canvas);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED || child == &areas_) return;
    if (child == &centre_) action_ = POI_ACTION_CENTRE;
    if (child == &delete_) action_ = POI_ACTION_DELETE;
    Close();
  }

 private:
  static void ShowFixed(CEditField& field, const String& text) {
    field.SetText(text);
    field.SetReadOnly(true);
    field.SetEnabled(false);
  }

  int32_t category_;
  PoiAction action_ = POI_ACTION_NONE;
  CStringListView areas_{this};
  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton centre_{this, Message(MSG_CENTRE_POI)};
  CTextButton delete_{this, Message(MSG_DELETE_POI)};
  CEditField name_{this};
  CEditField latitude_{this};
  CEditField longitude_{this};
};

}  // namespace

PoiInfoResult RunPoiInfoDialog(const ObjectRef<CMapDatabase>& map, int32_t poi_id) {
  const Poi poi = GetPoiCategoryModel()->GetPoi(poi_id);
  CPoiGeography geography;
  geography.Attach(map);
  CStringArray areas =
      AreaNames(map->GetAdminSection().GetAreaTable(), geography.AreaAt(poi.position), false);
  const PoiAction action = MakeRef<CPoiInfoDialog>(poi, std::move(areas))->Run();
  return {action, geography.Project(poi.position), poi.position};
}

}  // namespace tarnwick
