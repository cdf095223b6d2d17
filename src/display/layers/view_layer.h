#pragma once

#include "display/drawing/viewport.h"
#include "engine/document/map_document.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

struct LayerDrawArgs {
  ObjectRef<CCanvas> surface;
  Rect rect;  // the part of the surface to paint
  // The pixel on which the document's centre falls.
  int32_t centreX = 0;
  int32_t centreY = 0;
};

// One of the pictures of a document that a map view draws over each other.
class CViewLayer : public CObject {
 public:
  virtual void Draw(CCanvas& surface, const Rect& rect, Point centre) = 0;
  void DrawInto(const LayerDrawArgs& args) {
    Draw(*args.surface, args.rect, {args.centreX, args.centreY});
  }

 protected:
  explicit CViewLayer(ObjectRef<CMapDocument> document) : document_(std::move(document)) {}

  // The document's view with its centre on this pixel.
  Viewport ViewAround(Point centre) const {
    return Viewport::CentredOn(document_->GetCenter(), centre, document_->GetZoom(),
                               document_->GetRotation());
  }

  ObjectRef<CMapDocument> document_;
};

}  // namespace tarnwick
