#pragma once

#include "display/views/position_symbol.h"

namespace tarnwick {

// A white arrowhead, notched at the vehicle's point, that shows the direction of travel on the
// rotated map. It looks the same in both phases.
class CVehicleArrow : public CPositionSymbol {
 public:
  // In pixels from the vehicle.
  struct Shape {
    Point tip;
    Point wing_left;
    Point wing_right;
  };

  Shape ComputeShape() const;
  void Draw(CCanvas& canvas, int width, int height) override;
};

}  // namespace tarnwick
