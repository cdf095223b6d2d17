// The list of file types of a save dialog: "name|pattern|name|pattern...".
#pragma once

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

struct FileType {
  // What follows the "*." of the pattern, in lower case; empty when it names no one extension.
  String Extension() const;
  // True when a file has that extension, in any case, and for every file when there is none.
  bool Matches(const String& path) const;

  String name;
  String pattern;
};

// A name without a pattern at the end is dropped.
CVector<FileType> ParseFileFilter(const String& filter);

// The path with the extension of the filter's type number `index`, unless it has it already or
// there is no such type.
String AppendFilterExtension(const String& path, const String& filter, int index);

}  // namespace tarnwick
