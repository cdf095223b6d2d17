#pragma once

#include "engine/gps/gps_fix.h"
#include "gui/desktop/fill_panel.h"
#include "gui/graphics/colour.h"

namespace tarnwick {

// A signal bar for each satellite in view, above position, speed and a compass.
class CSkyView : public CFillPanel {
 public:
  using CFillPanel::CFillPanel;

  void Show(const GpsSatellites& satellites, const GpsFix& fix);
  void Paint(CCanvas& canvas) override;

 private:
  GpsSatellites satellites_;
  GpsFix fix_;
};

// Centred both ways on a point.
void DrawTextAround(CCanvas& canvas, int font, const String& text, Point centre,
                    Colour colour = RGB565_BLACK);

}  // namespace tarnwick
