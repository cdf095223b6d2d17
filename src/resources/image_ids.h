#pragma once

// The positions of the built-in bitmaps and fonts in their lists. The build checks them against
// the sources in bitmaps/ and fonts/.
namespace tarnwick {

enum UiFontId : int {
  UI_FONT_NORMAL,  // 13 pixels high: the ordinary text of the controls
  UI_FONT_BOLD,    // 13 pixels high: caption bars
  UI_FONT_LARGE,   // 19 pixels high
};

enum NavigationFontId : int {
  NAVIGATION_FONT_SMALL,   // status texts, road names, remaining distance and time
  NAVIGATION_FONT_MEDIUM,  // the unit of the distance to the manoeuvre
  NAVIGATION_FONT_LARGE,   // its figure
};

// 16 x 16 with the key colour, but for the opaque 13 x 13 letters that mark a route's ends.
enum ToolbarIconId : int {
  TOOLBAR_ICON_LETTER_A,
  TOOLBAR_ICON_LETTER_D,
  TOOLBAR_ICON_WRENCH,
  TOOLBAR_ICON_EXPORT,
  TOOLBAR_ICON_SCREEN,
  TOOLBAR_ICON_INFORMATION,
  TOOLBAR_ICON_LETTER_L,
  TOOLBAR_ICON_MAGNIFIER,
  TOOLBAR_ICON_ZOOM_OUT,
  TOOLBAR_ICON_ZOOM_IN,
  TOOLBAR_ICON_FORM,
  TOOLBAR_ICON_OPEN,
  TOOLBAR_ICON_LETTER_P,
  TOOLBAR_ICON_DOCUMENT,
  TOOLBAR_ICON_LETTER_S,
  TOOLBAR_ICON_FRAME_WITH_HANDLES,
  TOOLBAR_ICON_SIDE_PANEL,
  TOOLBAR_ICON_ROTATION,
  TOOLBAR_ICON_TURN_ANTICLOCKWISE,
  TOOLBAR_ICON_TURN_CLOCKWISE,
  TOOLBAR_ICON_CE,
  TOOLBAR_ICON_LETTER_V,
  TOOLBAR_ICON_LETTER_Z,
  TOOLBAR_ICON_CROSS,
  TOOLBAR_ICON_FRAME,
  TOOLBAR_ICON_TRAFFIC_DIRECTIONS,
};

// 32 x 32 with the key colour.
enum MessageBoxIconId : int {
  BOX_ICON_QUESTION,
  BOX_ICON_ERROR,
  BOX_ICON_INFORMATION,
  BOX_ICON_WARNING,
};

// 16 x 16 with the key colour.
enum DirIconId : int {
  DIR_ICON_DRIVE,
  DIR_ICON_DOCUMENT,
  DIR_ICON_CLOSED_FOLDER,
  DIR_ICON_OPEN_DRIVE,
  DIR_ICON_OPEN_FOLDER,
  DIR_ICON_COMPUTER,
  DIR_ICON_HANDHELD,
};

// Black on the key colour; 16 x 16, but for the 20 x 12 picture of the keyboard on its tab.
enum KeyboardIconId : int {
  KEY_ICON_KEYBOARD,
  KEY_ICON_BACKSPACE,
  KEY_ICON_DELETE,
  KEY_ICON_LEFT,
  KEY_ICON_RIGHT,
  KEY_ICON_HOME,
  KEY_ICON_END,
  KEY_ICON_SHIFT,
  KEY_ICON_CAPS_LOCK,
  KEY_ICON_SELECT_ALL,
};

// 16 x 16 and opaque, on white. The position is the id of the built-in category.
enum PoiIconId : int {
  POI_ICON_AIRPORT,
  POI_ICON_AMUSEMENT_PARK,
  POI_ICON_CAR_DEALER,
  POI_ICON_EXHIBITION_CENTRE,
  POI_ICON_GOVERNMENT_OFFICE,
  POI_ICON_HOSPITAL,
  POI_ICON_HOTEL,
  POI_ICON_OPEN_CAR_PARK,
  POI_ICON_COVERED_CAR_PARK,
  POI_ICON_PETROL_STATION,
  POI_ICON_POST_OFFICE,
  POI_ICON_RAILWAY_STATION,
  POI_ICON_CAR_RENTAL,
  POI_ICON_RENTAL_CAR_PARK,
  POI_ICON_RESTAURANT,
  POI_ICON_REST_AREA,
  POI_ICON_SHOPPING_CENTRE,
  POI_ICON_STADIUM,
};

// 16 x 16 and opaque, on white. The first six positions are the kinds of search.
enum SearchKindIconId : int {
  KIND_ICON_ADMIN_AREA,
  KIND_ICON_GREEN_SPACE,
  KIND_ICON_WATER,
  KIND_ICON_STREET,
  KIND_ICON_ROAD,
  KIND_ICON_CITY_CENTRE,
  KIND_ICON_MAP_POINT,    // a position with no object under it
  KIND_ICON_DEFAULT_POI,  // a new category of the user's
};

// Opaque.
enum NavigationPanelBitmapId : int {
  PANEL_BITMAP_BACKGROUND,     // 65 x 75
  PANEL_BITMAP_CLOSE_PRESSED,  // 18 x 18
  PANEL_BITMAP_SPEAKER,        // 11 x 15, on black
  PANEL_BITMAP_CLOSE,          // 18 x 18
};

// 55 x 55; pixels of value 0 are transparent.
enum PictogramId : int {
  PICTOGRAM_ARRIVAL,
  PICTOGRAM_U_TURN,
  PICTOGRAM_FORK2_LEFT,
  PICTOGRAM_FORK2_RIGHT,
  PICTOGRAM_FORK3_LEFT,
  PICTOGRAM_FORK3_MIDDLE,
  PICTOGRAM_FORK3_RIGHT,
  PICTOGRAM_STRAIGHT,
  PICTOGRAM_ROUNDABOUT_U_TURN,
  PICTOGRAM_ROUNDABOUT_STRAIGHT,
  PICTOGRAM_ROUNDABOUT_SHARP_LEFT,
  PICTOGRAM_ROUNDABOUT_LEFT,
  PICTOGRAM_ROUNDABOUT_SLIGHT_LEFT,
  PICTOGRAM_ROUNDABOUT_SHARP_RIGHT,
  PICTOGRAM_ROUNDABOUT_RIGHT,
  PICTOGRAM_ROUNDABOUT_SLIGHT_RIGHT,
  PICTOGRAM_SHARP_LEFT,
  PICTOGRAM_SHARP_RIGHT,
  PICTOGRAM_LEFT,
  PICTOGRAM_RIGHT,
};

// With the key colour.
enum WindowIconId : int {
  WINDOW_ICON_MAIN,  // 64 x 64
};

}  // namespace tarnwick
