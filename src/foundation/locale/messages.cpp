/*
 * Looks up localised texts in a resource list and puts the program's product name into them. An
 * entry of the list is a list itself, whose items are all read as strings, even the kind, which is
 * then turned into a number. The language, the list and the name are shared by the whole program
 * and have no lock, so changing them must not overlap with a lookup on another thread.
 */
#include "foundation/locale/messages.h"

#include <string_view>
#include <utility>

#include "foundation/core/text.h"
#include "platform/language.h"
#include "resources/resource_data.h"

namespace tarnwick {

namespace {

// Stands in the messages for the name of the handheld application.
constexpr char PRODUCT_WORD[] = "Quillon";

// An entry of the message list is its kind, then one text for each language.
constexpr int KIND_ITEM = 0;
constexpr int FIRST_TEXT_ITEM = 1;

// Serves as an offset into an entry, so it must stay between 0 and LANGUAGE_COUNT - 1; both
// functions that assign it see to that.
MessageLanguageId current_language = LANGUAGE_ENGLISH;
const ResourceList* own_list = nullptr;
// A plain pointer, so that nothing touches the heap when the process ends after its shutdown.
String* kept_product_name = nullptr;

String EntryItem(int index, int item) {
  return ResGetString(ResGetItem(ResGetItem<ResourceList>(GetMessageList(), index), item));
}

MessageLanguageId LanguageFor(SystemLanguage language) {
  switch (language) {
    case SYSTEM_LANGUAGE_FRENCH: return LANGUAGE_FRENCH;
    case SYSTEM_LANGUAGE_GERMAN: return LANGUAGE_GERMAN;
    case SYSTEM_LANGUAGE_SPANISH: return LANGUAGE_SPANISH;
    case SYSTEM_LANGUAGE_ITALIAN: return LANGUAGE_ITALIAN;
    case SYSTEM_LANGUAGE_DUTCH: return LANGUAGE_DUTCH;
    default: return LANGUAGE_ENGLISH;
  }
}

}  // namespace

// The old name is freed before the new one is stored, so a second call leaks nothing.
void InitMessages(const String& product_name) {
  ChooseMessageLanguage();
  FreeMessageProductName();
  kept_product_name = new String(product_name);
}

void FreeMessageProductName() { delete std::exchange(kept_product_name, nullptr); }

MessageLanguageId MessageLanguage() { return current_language; }

void SetMessageLanguage(int language) {
  const bool known = language >= 0 && language < LANGUAGE_COUNT;
  current_language = known ? static_cast<MessageLanguageId>(language) : LANGUAGE_ENGLISH;
}

void ChooseMessageLanguage() { current_language = LanguageFor(OsSystemLanguage()); }

const ResourceList* GetMessageList() {
  return own_list ? own_list : ResListAt(resource_data::MESSAGES);
}

void SetMessageList(const ResourceList* list) { own_list = list; }

String Message(int index) {
  // For German, whose value is 2, this reads item 1 + 2 = 3, behind the kind, French and English.
  const String text = EntryItem(index, FIRST_TEXT_ITEM + current_language);
  return kept_product_name ? ReplaceAllNoCase(text, PRODUCT_WORD, *kept_product_name) : text;
}

MessageKindId MessageKind(int index) {
  return static_cast<MessageKindId>(StrToInt(EntryItem(index, KIND_ITEM)));
}

String ReplaceAllNoCase(const String& text, const String& pattern, const String& replacement) {
  // An empty pattern would match at `start` without ever moving it, and the loop would not end.
  if (pattern.IsEmpty()) return text;
  // Matches are found in the folded copies but cut out of the original, so folding must keep every
  // character at its position.
  const String folded_text = StrUpper(text);
  const String folded_pattern = StrUpper(pattern);
  String result;
  size_t start = 0;
  for (;;) {
    const size_t match = folded_text.View().find(folded_pattern.View(), start);
    if (match == std::string_view::npos) break;
    result.Append(text.View().substr(start, match - start));
    result += replacement;
    // Continues behind the match in the source, so a replacement that contains the pattern is not
    // replaced again.
    start = match + pattern.Length();
  }
  result.Append(text.View().substr(start));
  return result;
}

}  // namespace tarnwick
