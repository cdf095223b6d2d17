// The program's one settings record, which every layer above reads and changes in place. It is kept
// in "prefs.bin"; docs/formats/preferences.md gives the layout.
#pragma once

#include <array>
#include <cstdint>

#include "engine/preferences/route_options.h"
#include "foundation/core/string.h"
#include "foundation/locale/messages.h"

namespace tarnwick {

inline constexpr uint32_t PREFERENCES_VERSION = 5;
inline constexpr int MAX_LAST_MAP_PATH_LENGTH = 260;

// What the Parameters dialogs edit.
struct RouteSettings {
  auto Fields() {
    return std::tie(routeOptions, gpsEnabled, RESERVED<3>, gpsPort, gpsBaudIndex, poiVisibilityMask,
                    soundOn, RESERVED<3>, volume);
  }

  friend bool operator==(const RouteSettings&, const RouteSettings&) = default;

  RouteOptions routeOptions;
  bool gpsEnabled = false;
  int32_t gpsPort = 1;             // 1 to 20
  int32_t gpsBaudIndex = 2;        // 0 to 7, for 1200 to 115200 baud
  uint32_t poiVisibilityMask = 0;  // bit n shows built-in POI category n
  bool soundOn = true;
  int32_t volume = 0xFFFF;  // 0 to 65535
};

struct Preferences {
  auto Fields() {
    return std::tie(version, lastMapPath, lastMapPathLength, language, placeSearchKind,
                    poiSearchKind, placeSearchGroup, RESERVED<3>, routeSettings, mapRotation,
                    indicatorShown, RESERVED<3>, indicatorMode, infoStripShown, RESERVED<3>,
                    reserved368, mapPanelLayout, handheldFirstRun, navigationUsed, RESERVED<2>,
                    keyboardLayout, addressFormat, RESERVED<3>, exportKind);
  }

  friend bool operator==(const Preferences&, const Preferences&) = default;

  uint32_t version = PREFERENCES_VERSION;
  std::array<char, 264> lastMapPath = {};  // see GetLastMapPath
  int32_t lastMapPathLength = 0;
  int32_t language = LANGUAGE_ENGLISH;  // as loaded; MessageLanguage() is the one in use
  // The kinds last searched for. A negative one is a user's POI category, which may be gone.
  int32_t placeSearchKind = 0;
  int32_t poiSearchKind = 6;
  bool placeSearchGroup = false;
  RouteSettings routeSettings;
  int32_t mapRotation = 0;  // degrees, -180 to 180
  bool indicatorShown = true;
  int32_t indicatorMode = 0;  // 0 shows the zoom, 1 the rotation
  bool infoStripShown = true;
  int32_t reserved368 = -1;
  int32_t mapPanelLayout = -1;  // 0 to 3, or -1 until one is chosen
  bool handheldFirstRun = false;
  bool navigationUsed = false;
  int32_t keyboardLayout = 1;  // of a handheld's on-screen keyboard
  uint8_t addressFormat = 1;   // 0 puts the house number before the street, 1 after it
  int32_t exportKind = 2;      // 0 Pocket PC, 1 Palm storage card, 2 Palm main memory
};

// Until LoadPreferences it holds the defaults for English.
Preferences& GetPreferences();
inline RouteSettings* CurrentRouteSettings() { return &GetPreferences().routeSettings; }
inline RouteOptions CurrentRouteOptions() { return CurrentRouteSettings()->routeOptions; }

// Empty when there is none. A path that is too long for the record is not kept.
String GetLastMapPath();
void SetLastMapPath(const String& path);

// "prefs.bin" in the program folder.
String PreferencesPath();

// Sets the defaults for the current message language, lays the file over them if it has the right
// size and version, and applies its language and volume. A field that is out of range keeps its
// default. A file that cannot be read raises FATAL_FILE_ERROR.
void LoadPreferences(const String& path = PreferencesPath());
// Writes the record with the current message language. On false the previous file is unchanged.
bool SavePreferences(const String& path = PreferencesPath());

}  // namespace tarnwick
