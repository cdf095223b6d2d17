/*
 * Ties a zoom bar to a document in both directions: a value chosen on the bar is written to the
 * document, and the document's notifications refresh the bar.
 */
#include "shell/frame/zoom_indicator.h"

namespace tarnwick {

CZoomIndicator::CZoomIndicator(CWidget* parent, const ObjectRef<CMapDocument>& document)
    : CZoomBar(parent), document_(document) {
  document_->Add(this);
}

void CZoomIndicator::SetMode(ZoomBarMode mode) {
  const int value = mode == ZOOMBAR_ZOOM ? document_->GetZoom() : document_->GetRotationDegrees();
  // Without an open map the bar shows 0.
  CZoomBar::SetMode(mode, document_->IsOpen() ? value : 0);
}

void CZoomIndicator::OnValueChosen() {
  if (GetMode() == ZOOMBAR_ZOOM) {
    document_->SetZoom(GetValue());
  } else {
    document_->SetRotationDegrees(GetValue());
  }
}

void CZoomIndicator::OnNotify(int code, intptr_t /*data*/) {
  const int own_code = GetMode() == ZOOMBAR_ZOOM ? MAPDOC_ZOOM_CHANGED : MAPDOC_ROTATION_CHANGED;
  // SetMode would show a hidden bar.
  if ((code == own_code || code == MAPDOC_OPENED) && IsVisible()) SetMode(GetMode());
}

}  // namespace tarnwick
