/*
 * Cuts texts into words and tests whether search words begin words of a name. Everything works on
 * collation weights instead of characters, so two characters match when the table gives them the
 * same weight.
 */
#include "engine/search/search_words.h"

#include <algorithm>

#include "foundation/core/text.h"

namespace tarnwick {
namespace {

bool IsWordWeight(int weight) {
  return (weight >= 'A' && weight <= 'Z') || (weight >= '0' && weight <= '9');
}

}  // namespace

bool IsWordCharacter(char character) {
  return IsWordWeight(CollationTable()[static_cast<uint8_t>(character)]);
}

// Each character yields exactly one, so the length stays the same and positions still correspond.
String BlankUnsearchableChars(const String& text) {
  String cleaned;
  for (const char character : text) {
    const int weight = CollationTable()[static_cast<uint8_t>(character)];
    cleaned.AppendChar(IsWordWeight(weight) || weight == ' ' ? character : ' ');
  }
  return cleaned;
}

CStringArray SplitSearchWords(const String& text) {
  CStringArray words;
  // Each round starts where the last word ended, so no word is empty; a text without word
  // characters gives an empty array.
  for (const char* end = text.begin();;) {
    const char* start = std::find_if(end, text.end(), IsWordCharacter);
    if (start == text.end()) return words;
    end = std::find_if_not(start, text.end(), IsWordCharacter);
    words.Append(String(start, static_cast<int>(end - start)));
  }
}

bool WordPrefixMatch(const String& name, const String& word) {
  const auto& weights = CollationTable();
  const auto weigh_same = [&](uint8_t a, uint8_t b) { return weights[a] == weights[b]; };
  bool inside_word = false;
  // The length bound keeps std::equal inside the name. With "New Bakery" and "bak", i runs to 7 at
  // most and matches at 4; "ew" fails, since position 1 lies inside a word.
  for (int i = 0; i < name.Length() && i + word.Length() <= name.Length(); ++i) {
    const bool letter = IsWordWeight(weights[static_cast<uint8_t>(name[i])]);
    if (letter && !inside_word &&
        std::equal(word.begin(), word.end(), name.begin() + i, weigh_same)) {
      return true;
    }
    inside_word = letter;
  }
  return false;
}

bool MatchAllWords(const String& name, const CStringArray& words) {
  return std::ranges::all_of(words,
                             [&](const String& word) { return WordPrefixMatch(name, word); });
}

}  // namespace tarnwick
