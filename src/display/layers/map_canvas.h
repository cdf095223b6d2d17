#pragma once

#include "foundation/containers/listener_set.h"
#include "gui/desktop/fill_panel.h"
#include "gui/graphics/canvas.h"

namespace tarnwick {

// The base of the widgets that show a map. They follow their document as a listener, render its
// layers into a surface of their own when it changes, and paint by copying that surface.
class CMapCanvas : public CFillPanel, public CListener {
 protected:
  using CFillPanel::CFillPanel;

  // Replaces the surface by a new one.
  void ResizeSurface(int width, int height) {
    surface_ = nullptr;
    surface_ = MakeRef<CCanvas>(width, height);
  }
  bool HasSurfaceOfSize(int width, int height) const {
    return surface_ && surface_->Width() == width && surface_->Height() == height;
  }

  ObjectRef<CCanvas> surface_;  // null while no map is shown
  bool open_ = false;           // whether a map is shown
};

}  // namespace tarnwick
