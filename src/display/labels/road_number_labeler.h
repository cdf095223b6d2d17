#pragma once

#include "display/labels/labeler.h"

namespace tarnwick {

// Keeps the plates of one draw few and those of one number apart.
class RoadNumberFilter {
 public:
  bool Allows(const String& number, Point at) const;
  void Remember(const String& number, Point at);

 private:
  struct Road {
    friend bool operator==(const Road& road, const String& number) { return road.number == number; }

    String number;
    CPairArray plates;
  };

  CVector<Road> roads_;
  int plate_count_ = 0;
};

// Puts the numbers of a layer's roads on plates in the middle of their edges.
class CRoadNumberLabeler : public CLabeler {
 public:
  CRoadNumberLabeler(const LabelScene& scene, int layer, RoadNumberFilter& filter)
      : CLabeler(scene, layer), filter_(filter) {}

  void Draw();

 private:
  void LabelRecord(int record) override;
  // False when there is no room.
  bool DrawPlate(const String& number, Point centre);

  RoadNumberFilter& filter_;
  CPolylineTable table_;
  CGlyphFont* font_ = FontOf(style_.number);
};

}  // namespace tarnwick
