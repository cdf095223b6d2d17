/*
 * Splits a filter string into pairs of name and pattern, and uses the pattern's extension to test
 * a path or complete it.
 */
#include "gui/native/file_filter.h"

#include "foundation/core/path.h"
#include "foundation/core/text.h"

namespace tarnwick {

String FileType::Extension() const {
  // An empty result makes Matches accept every path, while "*.PNG" gives "png".
  if (!pattern.View().starts_with("*.") || pattern == "*.*") return {};
  String extension;
  for (char letter : pattern.View().substr(2)) {
    extension.AppendChar(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
  }
  return extension;
}

bool FileType::Matches(const String& path) const {
  const String extension = Extension();
  return extension.IsEmpty() ||
         StrCompare(PathExtension(path), extension, /*case_sensitive=*/false) == 0;
}

CVector<FileType> ParseFileFilter(const String& filter) {
  // Starts with one empty field, so Last() is valid before the first bar.
  CStringArray fields(1);
  for (char character : filter) {
    if (character == '|') {
      fields.Append(String());
    } else {
      fields.Last().AppendChar(character);
    }
  }
  CVector<FileType> types;
  for (int i = 0; i + 1 < fields.Count(); i += 2) types.Append({fields[i], fields[i + 1]});
  return types;
}

String AppendFilterExtension(const String& path, const String& filter, int index) {
  const CVector<FileType> types = ParseFileFilter(filter);
  // A type without an extension matches every path, so no bare dot is ever appended.
  if (index < 0 || index >= types.Count() || types[index].Matches(path)) return path;
  return path + "." + types[index].Extension();
}

}  // namespace tarnwick
