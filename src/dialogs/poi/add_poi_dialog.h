#pragma once

#include "foundation/core/geometry.h"

namespace tarnwick {

// Asks for a name and a category, and adds a POI of the user's at this longitude and latitude, in
// units of 1e-7 degree.
void RunAddPoiDialog(Point position);

}  // namespace tarnwick
