// The palette of the grey 3D look. Canvases take RGB565 only, so an index goes through UiColour.
#pragma once

#include <cstdint>

namespace tarnwick {

enum UiColourIndex : int {
  COLOUR_WHITE = 0,
  COLOUR_FACE = 1,
  COLOUR_LIGHT = 2,
  COLOUR_SHADOW = 3,
  COLOUR_BLACK = 4,
  COLOUR_TITLE = 5,
  COLOUR_SELECTION = 6,
  COLOUR_BACKGROUND = 7,
};

// The RGB565 colour of a palette index; any larger value is a colour already and stays as it is.
uint16_t UiColour(int value);

// The RGB565 colour of three components from 0 to 255.
uint16_t MakeColour(int red, int green, int blue);

}  // namespace tarnwick
