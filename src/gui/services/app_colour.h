#pragma once

#include "gui/graphics/colour.h"

namespace tarnwick {

// The fixed colours of the route, its overlay and the information dialogs: 1 sky blue, 2 indigo,
// 3 dark red, 4 black, 5 and 10 white, 6 to 9 ever lighter greens, and leaf green for any other.
Colour GetAppColour(int index);

}  // namespace tarnwick
