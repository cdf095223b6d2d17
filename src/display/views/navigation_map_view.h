#pragma once

#include "display/layers/map_canvas.h"
#include "display/layers/view_layer.h"
#include "display/views/vehicle_arrow.h"

namespace tarnwick {

// The map during navigation: no labels, and the document's centre three quarters down, so that more
// of the road ahead shows. Releasing the left or right button on it sends EVENT_CLICKED.
class CNavigationMapView : public CMapCanvas {
 public:
  explicit CNavigationMapView(CWidget* parent) : CMapCanvas(parent) {}
  ~CNavigationMapView() override { DetachMap(); }

  // The map is drawn at the document's next change of view, the vehicle once it has a position.
  void AttachMap(const ObjectRef<CMapDocument>& document);
  void DetachMap();

  void SetVehiclePosition(Point position, double heading);
  // The pixel on which the document's centre lies.
  Point GetVehicleAnchor() const;

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnNotify(int code, intptr_t data) override;

 private:
  void RenderLayers();

  ObjectRef<CMapDocument> document_;
  ObjectRef<CViewLayer> base_layer_;
  ObjectRef<CViewLayer> overlay_layer_;
  CVehicleArrow arrow_;
  bool vehicle_shown_ = false;
};

}  // namespace tarnwick
