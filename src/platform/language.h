// The language that the user's system is set to.
#pragma once

namespace tarnwick {

enum SystemLanguage {
  SYSTEM_LANGUAGE_OTHER = 0,  // English among them.
  SYSTEM_LANGUAGE_FRENCH = 1,
  SYSTEM_LANGUAGE_GERMAN = 2,
  SYSTEM_LANGUAGE_SPANISH = 3,
  SYSTEM_LANGUAGE_ITALIAN = 4,
  SYSTEM_LANGUAGE_DUTCH = 5,
  SYSTEM_LANGUAGE_PORTUGUESE = 6,
  SYSTEM_LANGUAGE_BELGIAN_DUTCH = 7,
  SYSTEM_LANGUAGE_NORWEGIAN = 8,
  SYSTEM_LANGUAGE_SWEDISH = 9,
  SYSTEM_LANGUAGE_DANISH = 10,
};

// Taken from the first of LC_ALL, LC_MESSAGES and LANG that has a value.
SystemLanguage OsSystemLanguage();

}  // namespace tarnwick
