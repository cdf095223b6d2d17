#pragma once

#include "gui/controls/image_button.h"
#include "gui/controls/number_field.h"
#include "gui/controls/slider.h"

namespace tarnwick {

enum ZoomBarMode { ZOOMBAR_ZOOM, ZOOMBAR_ROTATION };

// A strip of fixed height that edits the map's zoom level (0 to 22) or its rotation (-180 to 180
// degrees) with a slider and two step buttons. A click on its cross sends EVENT_ZOOMBAR_ACTION,
// with the bar as data, to the parent's OnEvent.
class CZoomBar : public CWidget {
 public:
  explicit CZoomBar(CWidget* parent);

  // Also shows the bar. Reports nothing.
  void SetMode(ZoomBarMode mode, int value);
  ZoomBarMode GetMode() const { return mode_; }
  // The value last set or reported.
  int GetValue() const { return value_; }

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 protected:
  // The user has settled on another value: a step button was clicked or the slider let go. Sends
  // EVENT_CLICKED unless overridden.
  virtual void OnValueChosen();

 private:
  void Step(int direction);
  void ShowValue(int value);
  void UpdateButtons();
  void Report();

  CNumberField number_{this};
  CSlider slider_{this};
  CImageButton first_button_{this};
  CImageButton second_button_{this};
  CImageButton action_button_{this};
  ZoomBarMode mode_ = ZOOMBAR_ZOOM;
  int value_ = 0;
};

}  // namespace tarnwick
