#pragma once

#include "engine/document/map_document.h"
#include "gui/controls/zoom_bar.h"

namespace tarnwick {

// A zoom bar that shows and sets the zoom or the rotation of a document.
class CZoomIndicator : public CZoomBar, private CListener {
 public:
  CZoomIndicator(CWidget* parent, const ObjectRef<CMapDocument>& document);
  ~CZoomIndicator() override { document_->Remove(this); }

  // Shows the bar, with the document's value.
  void SetMode(ZoomBarMode mode);

 private:
  void OnValueChosen() override;
  void OnNotify(int code, intptr_t data) override;

  ObjectRef<CMapDocument> document_;
};

}  // namespace tarnwick
