/*
 * Cuts the locale from the environment down to a language code, for Dutch with its territory, and
 * looks that up in a fixed table.
 */
#include "platform/language.h"

#include <string_view>

#include "platform/process.h"

namespace tarnwick {
namespace {

struct LocaleLanguage {
  std::string_view locale;
  SystemLanguage language;
};

constexpr LocaleLanguage LANGUAGES[] = {
    {"fr", SYSTEM_LANGUAGE_FRENCH},     {"de", SYSTEM_LANGUAGE_GERMAN},
    {"es", SYSTEM_LANGUAGE_SPANISH},    {"it", SYSTEM_LANGUAGE_ITALIAN},
    {"nl", SYSTEM_LANGUAGE_DUTCH},      {"nl_NL", SYSTEM_LANGUAGE_DUTCH},
    {"pt", SYSTEM_LANGUAGE_PORTUGUESE}, {"nl_BE", SYSTEM_LANGUAGE_BELGIAN_DUTCH},
    {"no", SYSTEM_LANGUAGE_NORWEGIAN},  {"nb", SYSTEM_LANGUAGE_NORWEGIAN},
    {"nn", SYSTEM_LANGUAGE_NORWEGIAN},  {"sv", SYSTEM_LANGUAGE_SWEDISH},
    {"da", SYSTEM_LANGUAGE_DANISH},
};

SystemLanguage LanguageOf(std::string_view locale) {
  // Drops the encoding and modifier: "nl_BE.UTF-8" becomes "nl_BE", while "de_DE@euro" becomes
  // "de_DE" and then "de" below.
  locale = locale.substr(0, locale.find_first_of(".@"));
  // Only for Dutch does the territory matter.
  if (!locale.starts_with("nl_")) locale = locale.substr(0, locale.find('_'));
  for (const LocaleLanguage& entry : LANGUAGES) {
    if (entry.locale == locale) return entry.language;
  }
  // "en", "C" and any other name without an entry end here.
  return SYSTEM_LANGUAGE_OTHER;
}

}  // namespace

SystemLanguage OsSystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable with a value decides alone: LC_ALL=C gives OTHER even when LANG is fr_FR.
    if (const char* locale = OsGetRawEnvironment(variable)) return LanguageOf(locale);
  }
  return SYSTEM_LANGUAGE_OTHER;
}

}  // namespace tarnwick
