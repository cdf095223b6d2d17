#pragma once

#include <cstdint>

#include "foundation/containers/array.h"

namespace tarnwick {

// The side of the square around an icon's centre that it takes up, frame included.
inline constexpr int ICON_BOX_SIZE = 22;

// A POI icon on the screen.
struct IconCandidate {
  Rect Box() const {
    return Rect::FromSize(x - ICON_BOX_SIZE / 2, y - ICON_BOX_SIZE / 2, ICON_BOX_SIZE,
                          ICON_BOX_SIZE);
  }

  bool user_poi = false;
  // The centre, in the pixels of the view.
  int32_t x = 0;
  int32_t y = 0;
  int32_t id = 0;  // of the user's POI, or else the point's number in the map's tile directory
};

using CIconCandidateArray = CVector<IconCandidate>;

}  // namespace tarnwick
