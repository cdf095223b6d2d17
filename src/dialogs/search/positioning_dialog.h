#pragma once

namespace tarnwick {

enum Positioning { POSITION_BY_HOUSE_NUMBER, POSITION_BY_CROSSING, POSITION_AT_CENTRE };

// Asks where on a street the user wants to be. Closing it means the centre.
Positioning RunPositioningDialog();

}  // namespace tarnwick
