#pragma once

#include <optional>

#include "display/areas/export_area_handles.h"
#include "display/layers/base_map_layer.h"
#include "display/layers/map_canvas.h"
#include "display/layers/route_overlay_layer.h"
#include "display/views/gps_follower.h"
#include "display/views/hover_info.h"
#include "display/views/map_label.h"
#include "display/views/position_cross.h"
#include "gui/desktop/popup_menu.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {

// The pointer tools. The main frame sets them from its toolbar, and clears them when the view has
// reported what a press did.
inline bool exportAreaToolOn = false;
inline bool departureToolOn = false;
inline bool arrivalToolOn = false;

// Carries out "Add a POI..." at a longitude and latitude in 1e-7 degree. The dialogs lie above the
// display, so the main frame sets it.
inline void (*AddPoiHandler)(Point position) = nullptr;

enum MapViewEvent {
  MAPVIEW_AREA_DRAWN,  // with the tool, or added for the document's highlight
  MAPVIEW_POINT_SET,
  MAPVIEW_POINT_REFUSED,
  MAPVIEW_HOVER_CHANGED,
  MAPVIEW_CENTER_CHANGED,
  MAPVIEW_ZOOM_CHANGED,
  MAPVIEW_CLOSING,  // the map is still open
};

class CMapViewListener {
 public:
  virtual void OnMapViewEvent(MapViewEvent event) = 0;

 protected:
  ~CMapViewListener() = default;
};

// Puts the departure or the arrival on the road nearest to a map point, or says that none is in
// reach.
bool PlaceRoutePoint(CMapDocument& document, bool departure, Point point);
// The same for a road that the caller has looked for.
bool SetRoutePoint(CMapDocument& document, bool departure,
                   const std::optional<RoadLocation>& location, bool at_node);

// The map of the main window. It owns the program's document and export areas. A drag moves the
// map, a click picks an object or works the tool that is on, and a right or a long press opens the
// context menu. The POI category model must exist.
class CMapView : public CMapCanvas {
 public:
  explicit CMapView(CWidget* parent);
  // Closes the map without telling the listener, which may be half destroyed.
  ~CMapView() override;

  // The listener may be null.
  void OpenMap(const String& path, CMapViewListener* listener);
  void CloseMap();
  bool IsMapOpen() const { return open_; }
  void Redraw();

  const ObjectRef<CMapDocument>& GetDocument() const { return document_; }
  const ObjectRef<CExportAreaList>& GetExportAreas() const { return export_areas_; }
  void ClearExportAreas() { export_areas_->Clear(); }
  void AddExportArea(const Rect& rect, int32_t place_id) { export_areas_->Add(rect, place_id); }
  void CentreOnGps() { follower_.CentreOnGps(); }

  // What the last left press found.
  const HoverInfo& GetHoverInfo() const { return hover_; }
  void ClearHover();

  Point ScreenToMapPoint(Point pixel) const;
  Point MapToScreenPoint(Point point) const;

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnNotify(int code, intptr_t data) override;

 private:
  // What the left button is doing.
  enum class Gesture { NONE, PRESSED, PANNING, DRAGGING_CORNER };

  Point GetViewCentre() const { return GetClientRect().Centre(); }
  // While the navigation window has the document to itself, the view is not among its listeners.
  bool IsShowingMap() { return open_ && document_->Contains(this); }
  void NotifyListener(MapViewEvent event);
  void ZoomToArea(const Rect& area);
  void OnKeyDown(int key);
  void OnTick();

  void OnPress(Point pixel);
  void OnDrag(Point pixel);
  // Without a pixel the capture was lost, or given up.
  void EndGesture(std::optional<Point> pixel);
  void PickAt(Point pixel);
  // The house numbers at both ends of the road that was picked.
  void LabelRoadEnds();
  void ClearLabels();

  void ShowContextMenu(Point pixel);
  void AddPoi();
  void CopyAddress();
  void SuppressPoi();

  ObjectRef<CMapDocument> document_ = MakeRef<CMapDocument>();
  ObjectRef<CExportAreaList> export_areas_ = MakeRef<CExportAreaList>();
  ObjectRef<CPoiCategoryModel> poi_model_ = GetPoiCategoryModel();
  CMapViewListener* listener_ = nullptr;
  CBaseMapLayer base_layer_{document_};
  CRouteOverlayLayer overlay_layer_{document_, true};
  CGpsFollower follower_{document_};
  CPositionCross cross_;
  bool gps_shown_ = false;
  HoverInfo hover_;
  CVector<CMapLabel> labels_;
  ObjectRef<CPopupMenu> context_menu_ = MakeRef<CPopupMenu>(GetDesktop());
  Point menu_pixel_;  // where its commands act

  Gesture gesture_ = Gesture::NONE;
  Point press_pixel_;
  Point press_centre_;
  std::optional<uint32_t> long_press_tick_;  // while the press may still become a long one
  AreaCorner dragged_;
};

}  // namespace tarnwick
