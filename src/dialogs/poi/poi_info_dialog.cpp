#include "dialogs/poi/poi_info_dialog.h"

#include "dialogs/common/point_dialog.h"
#include "engine/search/area_tree.h"
#include "engine/search/poi_geography.h"
#include "mapdb/places/admin_area_section.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

class CPoiInfoDialog : public CPointDialog {
 public:
  CPoiInfoDialog(const Poi& poi, CStringArray areas)
      : CPointDialog(MSG_TITLE_POI_INFORMATION, poi.name,
                     {poi.position.x / POI_UNITS_PER_DEGREE, poi.position.y / POI_UNITS_PER_DEGREE},
                     GetPoiCategoryModel()->GetIcon(poi.category), true) {
    CentreInWorkArea(INFO_DIALOG_WIDTH, INFO_DIALOG_HEIGHT);
    areas_.SetItems(std::move(areas));
  }

  PoiAction Run() {
    RunUntilClosed();
    return action_;
  }

  void OnLayout() override {
    constexpr int GAP = 4;
    CPointDialog::OnLayout();
    PlaceAction(centre_, latitude_.GetRect().y0);
    PlaceAction(delete_, centre_.GetRect().y1 + 1 + GAP);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED || child == &areas_) return;
    if (child == &centre_) action_ = POI_ACTION_CENTRE;
    if (child == &delete_) action_ = POI_ACTION_DELETE;
    Close();
  }

 private:
  PoiAction action_ = POI_ACTION_NONE;
  CTextButton centre_{this, Message(MSG_CENTRE_POI)};
  CTextButton delete_{this, Message(MSG_DELETE_POI)};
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
