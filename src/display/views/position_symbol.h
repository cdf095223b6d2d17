#pragma once

#include "engine/document/map_document.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// A small blinking figure that is drawn over a map view at a map point.
class CPositionSymbol : public CObject {
 public:
  // `anchor` is the pixel on which the document's centre lies. The point stays, the heading is 0.
  void Attach(const ObjectRef<CMapDocument>& document, Point anchor) {
    document_ = document;
    anchor_ = anchor;
    heading_ = 0;
    Show();
  }
  void SetAnchor(Point anchor) { anchor_ = anchor; }

  // Blinks in any case. True when point or heading changed.
  bool Move(Point point, double heading) {
    const bool changed = point != point_ || heading != heading_;
    point_ = point;
    heading_ = heading;
    ToggleBlink();
    return changed;
  }
  void Show() { phase_ = true; }
  // Returns the new phase.
  bool ToggleBlink() { return phase_ = !phase_; }

  // Once attached. Width and height are the view's.
  virtual void Draw(CCanvas& canvas, int width, int height) = 0;

 protected:
  // The view's pixel of a map point.
  Point Project(Point point) const {
    return document_->MapToScreen(document_->RotatePoint(point), anchor_);
  }

  ObjectRef<CMapDocument> document_;
  Point point_;
  double heading_ = 0;  // radians clockwise from map north
  bool phase_ = true;

 private:
  Point anchor_;
};

}  // namespace tarnwick
