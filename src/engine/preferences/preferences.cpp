/*
 * Keeps the program's one set of preferences and moves it between memory and a file.
 * LoadPreferences takes the stored record, or the defaults if there is none that fits, repairs
 * fields that are out of range, and then applies the language and the volume. SavePreferences
 * first fetches the current language back and writes the whole record. The last map path is
 * checked when it is read, not when it is loaded.
 */
#include "engine/preferences/preferences.h"

#include <algorithm>
#include <optional>

#include "engine/preferences/keep_in_range.h"
#include "engine/stored_record.h"
#include "foundation/core/path.h"
#include "foundation/io/file_replacement.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/sound.h"

namespace tarnwick {
namespace {

// ReadPreferences accepts only a file of exactly the stored size, so a change to these sizes makes
// existing files fall back to the defaults. The assertions stop such a change at build time.
static_assert(STORED_SIZE_OF<RouteOptions> == 40);
static_assert(STORED_SIZE_OF<RouteSettings> == 64);
static_assert(STORED_SIZE_OF<Preferences> == 392);

constexpr int LAST_GPS_PORT = 20;
constexpr int LAST_BAUD_INDEX = 7;
constexpr int LAST_SEARCH_KIND = 23;
constexpr int HALF_TURN_DEGREES = 180;
constexpr int LAST_PANEL_LAYOUT = 3;
constexpr int LAST_EXPORT_KIND = 2;

constinit Preferences the_preferences;

// Depends on the message language and the system volume of the moment, so it is computed at each
// load. English gives keyboard layout 1 and address format 1, French 0 and 0, any other language 0
// and 1.
Preferences DefaultPreferences() {
  Preferences defaults;
  defaults.language = MessageLanguage();
  defaults.keyboardLayout = defaults.language == LANGUAGE_ENGLISH ? 1 : 0;
  defaults.addressFormat = defaults.language == LANGUAGE_FRENCH ? 0 : 1;
  defaults.routeSettings.volume = static_cast<int32_t>(OsGetVolume());
  return defaults;
}

std::optional<Preferences> ReadPreferences(const String& path) {
  // The stream below is opened to raise on errors, so a file that is merely missing, as before the
  // first save, is sorted out here.
  if (!FileExists(path)) return std::nullopt;
  CFileStream file(/*raise_on_error=*/true);
  file.Open(path, /*sequential=*/true, /*read_only=*/true);
  if (file.Size() != STORED_SIZE_OF<Preferences>) return std::nullopt;
  const std::optional<Preferences> stored = ReadStored<Preferences>(file);
  if (!stored || stored->version != PREFERENCES_VERSION) return std::nullopt;
  return stored;
}

void Repair(RouteSettings& settings, const RouteSettings& defaults) {
  settings.routeOptions = RepairRouteOptions(settings.routeOptions);
  KeepInRange(settings.gpsPort, 1, LAST_GPS_PORT, defaults.gpsPort);
  KeepInRange(settings.gpsBaudIndex, 0, LAST_BAUD_INDEX, defaults.gpsBaudIndex);
  KeepInRange(settings.volume, 0, OsMaxVolume(), defaults.volume);
}

void Repair(Preferences& loaded, const Preferences& defaults) {
  Repair(loaded.routeSettings, defaults.routeSettings);
  KeepInRange(loaded.language, 0, LANGUAGE_COUNT - 1, defaults.language);
  // Negative kinds are kept. Only INT32_MIN is refused at the lower end, so that the negation of a
  // kept value fits 32 bits.
  KeepInRange(loaded.placeSearchKind, -INT32_MAX, LAST_SEARCH_KIND, defaults.placeSearchKind);
  KeepInRange(loaded.poiSearchKind, -INT32_MAX, LAST_SEARCH_KIND, defaults.poiSearchKind);
  KeepInRange(loaded.mapRotation, -HALF_TURN_DEGREES, HALF_TURN_DEGREES, defaults.mapRotation);
  KeepInRange(loaded.indicatorMode, 0, 1, defaults.indicatorMode);
  KeepInRange(loaded.mapPanelLayout, 0, LAST_PANEL_LAYOUT, defaults.mapPanelLayout);
  KeepInRange(loaded.keyboardLayout, 0, 1, defaults.keyboardLayout);
  KeepInRange(loaded.addressFormat, 0, 1, defaults.addressFormat);
  KeepInRange(loaded.exportKind, 0, LAST_EXPORT_KIND, defaults.exportKind);
}

}  // namespace

Preferences& GetPreferences() { return the_preferences; }

String GetLastMapPath() {
  const int32_t length = the_preferences.lastMapPathLength;
  // Repair does not cover the length, which may come from a file. The range tests must stand
  // before the indexing, and the character at the length must be the terminating zero; otherwise
  // the path is cleared.
  if (length < 0 || length > MAX_LAST_MAP_PATH_LENGTH || the_preferences.lastMapPath[length] != 0) {
    SetLastMapPath({});
  }
  return the_preferences.lastMapPath.data();
}

void SetLastMapPath(const String& path) {
  // A path that is too long is dropped whole, since a shortened one would name another file.
  const String kept = path.Length() <= MAX_LAST_MAP_PATH_LENGTH ? path : String();
  // Clearing the whole array supplies the terminating zero and leaves no tail of a longer earlier
  // path to be saved.
  the_preferences.lastMapPath = {};
  std::copy(kept.begin(), kept.end(), the_preferences.lastMapPath.begin());
  the_preferences.lastMapPathLength = kept.Length();
}

String PreferencesPath() { return PathJoin(PathDirectory(ProgramFilePath()), "prefs.bin"); }

void LoadPreferences(const String& path) {
  // Must come before OsSetVolume below, because the default volume is the one that the system has
  // now.
  const Preferences defaults = DefaultPreferences();
  the_preferences = ReadPreferences(path).value_or(defaults);
  Repair(the_preferences, defaults);
  SetMessageLanguage(the_preferences.language);
  OsSetVolume(static_cast<uint32_t>(the_preferences.routeSettings.volume));
}

bool SavePreferences(const String& path) {
  // The language in use is the message system's, which may have changed since loading.
  the_preferences.language = MessageLanguage();
  return WriteWholeFile(path, EncodeStored(the_preferences));
}

}  // namespace tarnwick
