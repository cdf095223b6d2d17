// Comparing and cutting texts, and decimal numbers as text. Nothing here depends on the locale.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/core/string.h"

namespace tarnwick {

// -1 or 1 at the first differing byte, else the difference of the lengths. Only ASCII letters fold.
int StrCompare(const String& a, const String& b, bool case_sensitive);
// The same on collation weights: the order of every list that the user reads.
int StrCollate(const String& a, const String& b);
// Weights by byte: letters weigh as their unaccented capital, hyphens and underscores as a blank.
const std::array<uint16_t, 256>& CollationTable();

inline int StrLength(const String& text) { return text.Length(); }
inline String StrFromChar(char character) { return {&character, 1}; }
inline String StrConcat(const String& a, const String& b) { return a + b; }
// Changes only the ASCII letters.
String StrUpper(const String& text);
// The characters first to last inclusive, both clamped to the text.
String StrMid(const String& text, int first, int last);
String StrSub(const String& text, int start, int count);
// The first occurrence, or the last when not `forward`; -1 when absent.
int StrFindChar(const String& text, char character, bool forward = true);

void TrimLeadingBlanks(String& text);
// Removes and returns the leading blanks and the first word; the blank after it stays in `text`.
String TakeFirstWord(String& text);

inline bool IsDecimalDigit(char character) { return character >= '0' && character <= '9'; }
inline int DigitValue(char character) { return character - '0'; }
// 0 for a negative value.
int DecimalDigitCount(int32_t value);
void IntToDecimal(std::span<char, 12> buffer, int32_t value);
String StrFromInt(int32_t value);

// An optional '-' and digits. Nothing is checked: other characters give a meaningless value, and
// too many digits wrap around.
int32_t ParseInt(const char* text);
inline int32_t StrToInt(const String& text) { return ParseInt(text.CStr()); }
// An optional '-', digits, and an optional '.' with more digits; unchecked like ParseInt.
double ParseDecimal(const String& text);

}  // namespace tarnwick
