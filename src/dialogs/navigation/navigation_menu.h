#pragma once

namespace tarnwick {

enum class NavigationChoice { CLOSE, SELECT_ARRIVAL, TOGGLE_SOUND, PARAMETERS, GPS_PARAMETERS };

// Five large buttons, for use while driving.
NavigationChoice RunNavigationMenu(bool sound_on);

}  // namespace tarnwick
