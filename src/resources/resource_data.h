#pragma once

#include <cstdint>

// The resource lists that the build compiles from the sources in this folder. Programs reach them
// through foundation/locale.
namespace tarnwick::resource_data {

extern const uint32_t MESSAGES[];

extern const uint32_t UI_FONTS[];
extern const uint32_t NAVIGATION_FONTS[];

extern const uint32_t TOOLBAR_ICONS[];
extern const uint32_t MESSAGE_BOX_ICONS[];
extern const uint32_t DIR_ICONS[];
extern const uint32_t KEYBOARD_ICONS[];
extern const uint32_t WINDOW_ICONS[];
extern const uint32_t POI_ICONS[];
extern const uint32_t SEARCH_KIND_ICONS[];
extern const uint32_t NAVIGATION_PANEL_BITMAPS[];
extern const uint32_t PICTOGRAMS[];

}  // namespace tarnwick::resource_data
