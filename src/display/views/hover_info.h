// The object that the user has last clicked on the map.
#pragma once

#include "display/labels/icon_candidate.h"
#include "engine/document/map_document.h"
#include "mapdb/layers/attributes.h"
#include "mapdb/layers/feature_table.h"

namespace tarnwick {

enum HoverKind : int32_t {
  HOVER_NONE = -1,
  HOVER_PLACE_AREA = 0,
  HOVER_GREEN_SPACE = 1,
  HOVER_WATER = 2,
  HOVER_ROAD = 3,
  HOVER_CITY_CENTRE = 4,
  HOVER_MAP_POINT = 5,  // no object
  HOVER_POI = 6,
};

struct HoverInfo {
  HoverKind kind = HOVER_NONE;
  bool userPoi = false;
  int32_t category = 0;      // of a POI
  int32_t featureIndex = 0;  // in its tile; for a POI of the user's, its id
  StoreAddress tileAddress;
  int layer = 0;
  Point mapPoint;  // under the pointer; for a POI of the user's, its own position
  String text;

  // Of a road only. Its first and its last edge are both in the direction of its shape.
  PolylineAttributes road;
  SegmentEnds first_edge;
  SegmentEnds last_edge;
};

// The first icon that holds the pixel, or null.
const IconCandidate* HitTestIcons(const CIconCandidateArray& icons, Point pixel);

// The POI of the icon when there is one, else the drawn feature at the map point, else just the
// point.
HoverInfo PickObject(const CMapDocument& document, const IconCandidate* icon, Point point);

}  // namespace tarnwick
