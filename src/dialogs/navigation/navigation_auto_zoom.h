#pragma once

#include <cstdint>
#include <optional>

#include "dialogs/navigation/pause.h"
#include "engine/document/map_document.h"
#include "engine/road_sheet/road_sheet_step.h"
#include "mapdb/roads/road_accessor.h"

namespace tarnwick {

// Keeps the next manoeuvre in sight, by one zoom level a second at most. After the user has zoomed
// it holds back for four seconds.
class CNavigationAutoZoom : public CObject, private CListener {
 public:
  ~CNavigationAutoZoom() override { Unbind(); }

  // The document's map must stay open until Unbind.
  void Bind(const ObjectRef<CMapDocument>& document);
  void Unbind();

  // The view's client rectangle, and the pixel of it at which the vehicle is drawn.
  void SetView(const Rect& client, Point anchor) { view_ = client.Moved(-anchor.x, -anchor.y); }
  void SetStep(const ObjectRef<CRoadSheetStep>& step) { step_ = step; }
  void Update(Point vehicle);

 private:
  void OnNotify(int code, intptr_t data) override;
  std::optional<Point> ManoeuvrePoint();
  int WantedZoom(Point vehicle, Point manoeuvre) const;

  ObjectRef<CMapDocument> document_;
  RoadAccessor roads_;
  ObjectRef<CRoadSheetStep> step_;
  Rect view_;  // in pixels from the vehicle
  Pause after_own_zoom_{1000};
  Pause after_user_zoom_{4000};
  bool zooming_itself_ = false;
};

}  // namespace tarnwick
