#include "foundation/locale/built_in_images.h"

#include "foundation/locale/messages.h"
#include "resources/resource_data.h"

namespace tarnwick {

namespace {

const ResourceBitmap* Bitmap(const uint32_t* list, int index) {
  return ResGetItem<ResourceBitmap>(ResListAt(list), index);
}

struct RouteEndLetters {
  ToolbarIconId departure;
  ToolbarIconId arrival;
};

constexpr RouteEndLetters ROUTE_END_LETTERS[LANGUAGE_COUNT] = {
    {TOOLBAR_ICON_LETTER_D, TOOLBAR_ICON_LETTER_A},  // départ, arrivée
    {TOOLBAR_ICON_LETTER_D, TOOLBAR_ICON_LETTER_A},  // departure, arrival
    {TOOLBAR_ICON_LETTER_A, TOOLBAR_ICON_LETTER_Z},  // Abfahrt, Ziel
    {TOOLBAR_ICON_LETTER_S, TOOLBAR_ICON_LETTER_L},  // salida, llegada
    {TOOLBAR_ICON_LETTER_P, TOOLBAR_ICON_LETTER_A},  // partenza, arrivo
    {TOOLBAR_ICON_LETTER_V, TOOLBAR_ICON_LETTER_A},  // vertrek, aankomst
};

}  // namespace

const ResourceList* UiFontList() { return ResListAt(resource_data::UI_FONTS); }

const FontResource* UiFont(int index) { return ResGetItem<FontResource>(UiFontList(), index); }

const FontResource* NavigationFont(int index) {
  return ResGetItem<FontResource>(ResListAt(resource_data::NAVIGATION_FONTS), index);
}

const ResourceList* GetToolbarBitmapList() { return ResListAt(resource_data::TOOLBAR_ICONS); }

const ResourceBitmap* ToolbarIcon(int index) { return Bitmap(resource_data::TOOLBAR_ICONS, index); }

const ResourceBitmap* GetLocalizedToolbarBitmap(bool departure) {
  const RouteEndLetters& letters = ROUTE_END_LETTERS[MessageLanguage()];
  return ToolbarIcon(departure ? letters.departure : letters.arrival);
}

const ResourceBitmap* MessageBoxIcon(int index) {
  return Bitmap(resource_data::MESSAGE_BOX_ICONS, index);
}

const ResourceBitmap* DirIcon(int index) { return Bitmap(resource_data::DIR_ICONS, index); }

const ResourceBitmap* KeyboardIcon(int index) {
  return Bitmap(resource_data::KEYBOARD_ICONS, index);
}

const ResourceBitmap* WindowIcon() { return Bitmap(resource_data::WINDOW_ICONS, WINDOW_ICON_MAIN); }

const ResourceBitmap* BuiltInPoiIcon(int category) {
  return Bitmap(resource_data::POI_ICONS, category);
}

const ResourceList* GetSearchKindIcons() { return ResListAt(resource_data::SEARCH_KIND_ICONS); }

const ResourceBitmap* SearchKindIcon(int index) {
  return Bitmap(resource_data::SEARCH_KIND_ICONS, index);
}

const ResourceBitmap* GetDefaultPoiIcon() { return SearchKindIcon(KIND_ICON_DEFAULT_POI); }

const ResourceBitmap* NavigationPanelBitmap(int index) {
  return Bitmap(resource_data::NAVIGATION_PANEL_BITMAPS, index);
}

const ResourceBitmap* GetNavigationBitmap(int index) {
  return Bitmap(resource_data::PICTOGRAMS, index);
}

}  // namespace tarnwick
