#include "dialogs/parameters/parameters_dialog.h"

#include "dialogs/parameters/poi_display_page.h"
#include "dialogs/parameters/route_page.h"
#include "dialogs/parameters/sound_page.h"
#include "dialogs/parameters/tabbed_dialog.h"
#include "engine/document/map_document.h"
#include "foundation/containers/sorted_array.h"
#include "mapdb/poi/poi_category_model.h"
#include "platform/sound.h"

namespace tarnwick {
namespace {

int kept_page = 0;

class CParametersTabs : public CPageTabs {
 public:
  CParametersTabs(CWidget* parent, RouteSettings& settings, bool from_navigation)
      : CPageTabs(parent, kept_page),
        route_(this, settings.routeOptions, from_navigation),
        sound_(this, settings) {
    SetPages({{&route_, Message(MSG_PATH)}, {&pois_, "POI"}, {&sound_, Message(MSG_SOUND)}});
  }

  const CPoiDisplayPage& PoiPage() const { return pois_; }

 private:
  CRoutePage route_;
  CPoiDisplayPage pois_{this};
  CSoundPage sound_;
};

class CParametersDialog : public CTabbedDialog {
 public:
  CParametersDialog(RouteSettings& settings, bool from_navigation)
      : CTabbedDialog(Message(MSG_TITLE_PARAMETERS), true), tabs_(this, settings, from_navigation) {
    SetTabs(tabs_);
  }

  const CPoiDisplayPage& PoiPage() const { return tabs_.PoiPage(); }

 private:
  CParametersTabs tabs_;
};

}  // namespace

bool RunParametersDialog(RouteSettings& settings, bool from_navigation,
                         CSortedCollection<int32_t>& visible_categories) {
  RouteSettings edited = settings;
  CParametersDialog dialog(edited, from_navigation);
  if (!dialog.RunUntilClosed()) {
    OsSetVolume(settings.volume);
    return false;
  }
  settings = edited;
  dialog.PoiPage().AddTickedCategories(visible_categories);
  return true;
}

bool EditParameters(CMapDocument& document, bool from_navigation) {
  CSortedArray<int32_t> visible;
  if (!RunParametersDialog(*CurrentRouteSettings(), from_navigation, visible)) return false;
  document.SetPedestrian(!CurrentRouteOptions().IsCar());
  GetPoiCategoryModel()->SetVisibleCategories(visible);
  return true;
}

}  // namespace tarnwick
