#pragma once

#include "display/labels/labeler.h"

namespace tarnwick {

// The nearest of eight directions to a pixel vector that is not zero: 0 is right, 2 down, 4 left
// and 6 up.
int CompassDirection(Point vector);

// Marks the middle of each edge of a road layer with the ways in which it may be driven.
class COneWayLabeler : public CLabeler {
 public:
  // Without the arrow mode every road is marked as two-way.
  COneWayLabeler(const LabelScene& scene, int layer, bool arrow_mode)
      : CLabeler(scene, layer), arrow_mode_(arrow_mode) {}

  // Like names, arrows show only at the zooms at which the layer's style has a name font.
  void Draw();

 private:
  void LabelRecord(int record) override;

  CPolylineTable table_;
  bool arrow_mode_;
};

}  // namespace tarnwick
