/*
 * Turns palette indexes and colour components into the RGB565 values that canvases take.
 */
#include "gui/desktop/ui_colour.h"

#include <iterator>

#include "gui/graphics/colour.h"

namespace tarnwick {
namespace {

constexpr Colour FACE = PackRgb565(211, 208, 200);
constexpr Colour PALETTE[] = {
    RGB565_WHITE,
    FACE,
    PackRgb565(187, 187, 187),
    PackRgb565(128, 128, 128),
    RGB565_BLACK,
    PackRgb565(90, 125, 181),
    PackRgb565(10, 36, 106),
    FACE,
};

}  // namespace

uint16_t UiColour(int value) {
  // An index wins over the RGB565 value of the same number: 3 gives the shadow grey, while 8 comes
  // back as 8.
  return value >= 0 && value < std::ssize(PALETTE) ? PALETTE[value] : static_cast<Colour>(value);
}

uint16_t MakeColour(int red, int green, int blue) { return PackRgb565(red, green, blue); }

}  // namespace tarnwick
