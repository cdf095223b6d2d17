#pragma once

#include "foundation/core/string.h"
#include "foundation/locale/resource_list.h"
#include "resources/message_ids.h"

// The localised texts. Each lookup reads the current language anew, so a change of language shows
// in every text fetched after it.
namespace tarnwick {

// The values are stored in the preferences.
enum MessageLanguageId : int {
  LANGUAGE_FRENCH,
  LANGUAGE_ENGLISH,
  LANGUAGE_GERMAN,
  LANGUAGE_SPANISH,
  LANGUAGE_ITALIAN,
  LANGUAGE_DUTCH,
};
constexpr int LANGUAGE_COUNT = 6;

// Decides the icon of a message box.
enum MessageKindId : int {
  MESSAGE_TEXT,
  MESSAGE_INFO,
  MESSAGE_QUESTION,
  MESSAGE_WARNING,
  MESSAGE_ERROR,
};

// Chooses the language and keeps the name that stands for the product word in every message.
void InitMessages(const String& product_name);
// Forgets that name; due before the heap shuts down.
void FreeMessageProductName();

// English until it is chosen or set.
MessageLanguageId MessageLanguage();
// A value that is no language, as damaged preferences may hold, gives English.
void SetMessageLanguage(int language);
// Takes the system's language when there are messages in it, else English.
void ChooseMessageLanguage();

// The list that the lookups read: Tarnwick's, unless the program has set one of its own.
const ResourceList* GetMessageList();
// Null goes back to Tarnwick's list.
void SetMessageList(const ResourceList* list);

// The text of a message in the current language. Indexes are trusted.
String Message(int index);
MessageKindId MessageKind(int index);

// Replaces every match of `pattern`, from left to right, taking a to z for A to Z.
String ReplaceAllNoCase(const String& text, const String& pattern, const String& replacement);

}  // namespace tarnwick
