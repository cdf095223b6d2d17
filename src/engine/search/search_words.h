// How a search text matches a name. Words are runs of letters and digits; case and accents do not
// count.
#pragma once

#include "foundation/containers/array.h"

namespace tarnwick {

// The text with a blank for each character that is no letter, digit, blank, hyphen or underscore.
String BlankUnsearchableChars(const String& text);
inline bool HasUnsearchableChar(const String& text) { return BlankUnsearchableChars(text) != text; }

bool IsWordCharacter(char character);

CStringArray SplitSearchWords(const String& text);

// Whether some word of the name begins with `word`.
bool WordPrefixMatch(const String& name, const String& word);

// Whether every word matches, in any order. True for no words.
bool MatchAllWords(const String& name, const CStringArray& words);

}  // namespace tarnwick
