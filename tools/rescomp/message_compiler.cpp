/*
 * Compiles messages into lists of strings: the number of the kind, then a text for each language.
 * CompileMessages reads a head statement and, for a message, one statement per language straight
 * after it, in the order of LANGUAGES.
 */
#include "rescomp/message_compiler.h"

#include <algorithm>
#include <array>

#include "rescomp/code_page.h"

namespace tarnwick::rescomp {

namespace {

// Both in the order of their numbers in the programs.
constexpr std::array LANGUAGES = {"fr", "en", "de", "es", "it", "nl"};
constexpr std::array KINDS = {"text", "information", "question", "warning", "error"};

Item TakeKind(Statement& statement) {
  const std::string word = statement.TakeWord();
  const auto kind = std::ranges::find(KINDS, word);
  if (kind == KINDS.end()) statement.Fail("'" + word + "' is no kind of message");
  // The number is stored as text, so that an entry holds nothing but strings: "warning" becomes
  // "3".
  return StringItem(std::to_string(kind - KINDS.begin()));
}

Item TakeText(Statement& statement) {
  const auto text = EncodeText(statement.TakeWord());
  statement.ExpectEnd();
  if (!text) statement.Fail("the text has a character outside the Windows-1252 code page");
  if (text->empty()) statement.Fail("the text is empty");
  return StringItem(*text);
}

// Has the seven strings of a real message, with kind 0 and empty texts, so it keeps a position in
// the list without a name.
NamedItem ReservedEntry() {
  std::vector<Item> entry(1 + LANGUAGES.size(), StringItem(""));
  entry.front() = StringItem("0");
  return {"", ListItem(entry)};
}

}  // namespace

std::vector<NamedItem> CompileMessages(std::span<Statement> source) {
  std::vector<NamedItem> entries;
  for (auto next = source.begin(); next != source.end();) {
    Statement& head = *next++;
    if (head.Accept("reserved")) {
      entries.push_back(ReservedEntry());
    } else if (head.Accept("message")) {
      const std::string name = head.TakeWord();
      std::vector<Item> entry = {TakeKind(head)};
      for (const char* language : LANGUAGES) {
        // Accept takes the language word off, which leaves the text for TakeText. A text out of
        // order is reported as the missing one.
        if (next == source.end() || !next->Accept(language)) {
          head.Fail(name + " lacks its '" + language + "' text");
        }
        entry.push_back(TakeText(*next++));
      }
      entries.push_back({name, ListItem(entry)});
    }
    head.ExpectEnd();
  }
  return entries;
}

}  // namespace tarnwick::rescomp
