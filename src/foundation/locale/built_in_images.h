#pragma once

#include <cstdint>

#include "foundation/locale/resource_list.h"
#include "resources/image_ids.h"

// The fonts and bitmaps built into the program. The enumerators of each list, with the sizes and
// the transparency of its items, are in resources/image_ids.h. Indexes are trusted.
namespace tarnwick {

// The RGB565 value that stands for "transparent" in the bitmaps of the user interface.
constexpr uint16_t BITMAP_KEY_COLOUR = 0x0410;
// The same for the pictograms.
constexpr uint16_t PICTOGRAM_KEY_COLOUR = 0;

const ResourceList* UiFontList();
const FontResource* UiFont(int index);          // UI_FONT_...
const FontResource* NavigationFont(int index);  // NAVIGATION_FONT_...

const ResourceList* GetToolbarBitmapList();
const ResourceBitmap* ToolbarIcon(int index);  // TOOLBAR_ICON_...
// The initial of "departure" or "arrival" in the current language, which marks that end of a route.
const ResourceBitmap* GetLocalizedToolbarBitmap(bool departure);

const ResourceBitmap* MessageBoxIcon(int index);  // BOX_ICON_...
const ResourceBitmap* DirIcon(int index);         // DIR_ICON_...
const ResourceBitmap* KeyboardIcon(int index);    // KEY_ICON_...
const ResourceBitmap* WindowIcon();

const ResourceBitmap* BuiltInPoiIcon(int category);  // POI_ICON_...
const ResourceList* GetSearchKindIcons();
const ResourceBitmap* SearchKindIcon(int index);  // KIND_ICON_...
const ResourceBitmap* GetDefaultPoiIcon();

const ResourceBitmap* NavigationPanelBitmap(int index);  // PANEL_BITMAP_...
// The picture of a manoeuvre.
const ResourceBitmap* GetNavigationBitmap(int index);  // PICTOGRAM_...

}  // namespace tarnwick
