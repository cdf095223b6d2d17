#pragma once

#include "display/layers/route_label_overlay.h"
#include "display/layers/view_layer.h"

namespace tarnwick {

// What lies over the base map: the document's route, its flags, and the labels and POI icons.
class CRouteOverlayLayer : public CViewLayer {
 public:
  // Without labels it still draws POI icons and, when the document shows them, traffic directions.
  CRouteOverlayLayer(ObjectRef<CMapDocument> document, bool labels_on);

  // Leaves the surface clipped to `rect`.
  void Draw(CCanvas& surface, const Rect& rect, Point centre) override;

  // The POI icons of the last draw, in the order in which they were drawn.
  const CIconCandidateArray& GetIcons() const { return overlay_.GetIcons(); }

 private:
  CRouteLabelOverlay overlay_;
};

}  // namespace tarnwick
