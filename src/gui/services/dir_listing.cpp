#include "gui/services/dir_listing.h"

#include "foundation/containers/merge_sort.h"
#include "foundation/core/path.h"
#include "foundation/core/text.h"

namespace tarnwick {
namespace {

int CompareEntries(const DirEntry& a, const DirEntry& b) {
  const int by_name = StrCompare(a.name, b.name, false);
  return by_name != 0 ? by_name : CompareValues(a.attributes, b.attributes);
}

bool CanBeEntered(const DirEntry& entry) { return entry.attributes & (ATTR_FOLDER | ATTR_DRIVE); }

}  // namespace

CStringArray SplitPathComponents(const String& path) {
  CStringArray components;
  String component;
  for (const char character : path + "\\") {
    if (character != '\\') component.AppendChar(character);
    // Only a drive's colon ends a component: a folder's name may hold one too.
    const bool drive = character == ':' && components.IsEmpty() && component.Length() == 2;
    if ((character == '\\' || drive) && !component.IsEmpty()) {
      components.Append(std::exchange(component, {}));
    }
  }
  return components;
}

std::optional<CDirEntryArray> ListDirectorySorted(const String& path, bool folders_only,
                                                  const CStringSortedArray& extensions) {
  std::optional<CDirEntryArray> entries = OsListDirectory(path);
  if (!entries) return std::nullopt;
  MergeSort(*entries, CompareEntries);

  CDirEntryArray listed;
  for (const DirEntry& entry : *entries) {
    if (CanBeEntered(entry) && entry.name != "." && entry.name != "..") listed.Append(entry);
  }
  if (folders_only) return listed;
  for (const DirEntry& entry : *entries) {
    const bool wanted =
        extensions.IsEmpty() || extensions.Contains(StrUpper(PathExtension(entry.name)));
    if (!CanBeEntered(entry) && wanted) listed.Append(entry);
  }
  return listed;
}

}  // namespace tarnwick
