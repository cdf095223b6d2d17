#include "gui/services/app_colour.h"

#include <iterator>

namespace tarnwick {

Colour GetAppColour(int index) {
  static constexpr Colour COLOURS[] = {
      PackRgb565(15, 133, 15),
      PackRgb565(0, 128, 255),
      PackRgb565(48, 9, 160),
      PackRgb565(133, 15, 15),
      RGB565_BLACK,
      RGB565_WHITE,
      PackRgb565(0, 64, 0),
      PackRgb565(0, 128, 0),
      PackRgb565(0, 200, 0),
      PackRgb565(0, 255, 0),
      RGB565_WHITE,
  };
  return COLOURS[index >= 0 && index < std::ssize(COLOURS) ? index : 0];
}

}  // namespace tarnwick
