// Conversions between the program's 8-bit text and 16-bit text, and the line break.
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// Each converts `length` characters and returns how many it wrote. With a capacity of 0 it returns
// how many are needed; with a capacity that is too small it writes nothing and returns 0. A
// character outside the code page becomes '?'.
int OsAnsiToWide(const char* text, int length, char16_t* buffer, int capacity);
int OsWideToAnsi(const char16_t* text, int length, char* buffer, int capacity);

WideString StringToWide(const String& text);
String WideToString(const WideString& text);

// The line break inside the program, "\r\n". The clipboard converts it to and from the system's.
String OsNewline();

}  // namespace tarnwick
