/*
 * Splits and joins paths by looking for the last separator. FileNameStart and ExtensionDot find
 * the two places to cut, and the public functions take the text on one side or the other. PathJoin
 * alone looks only at the end of the folder.
 */
#include "foundation/core/path.h"

#include "foundation/core/text.h"

namespace tarnwick {
namespace {

int FindLast(const String& path, char character) { return StrFindChar(path, character, false); }

// C:\maps\north.fdb gives 8 and C:north.fdb gives 2.
int FileNameStart(const String& path) {
  const int backslash = FindLast(path, '\\');
  return (backslash >= 0 ? backslash : FindLast(path, ':')) + 1;
}

// The length of the path when its file name has no dot.
int ExtensionDot(const String& path) {
  // In C:\maps.old\north the last dot, at 7, lies before the name at 12 and does not count.
  const int dot = FindLast(path, '.');
  const bool in_name = dot >= FileNameStart(path) && dot > FindLast(path, '/');
  return in_name ? dot : path.Length();
}

}  // namespace

String PathDirectory(const String& path) {
  const int backslash = FindLast(path, '\\');
  // C:\north.fdb gives C: without its backslash, which PathJoin puts back.
  return StrSub(path, 0, backslash >= 0 ? backslash : FileNameStart(path));
}

String PathFileName(const String& path) { return StrMid(path, FileNameStart(path), INT32_MAX); }

String PathExtension(const String& path) { return StrMid(path, ExtensionDot(path) + 1, INT32_MAX); }

String PathStripExtension(const String& path) { return StrSub(path, 0, ExtensionDot(path)); }

String PathJoin(const String& folder, const String& name) {
  return folder.View().ends_with('\\') ? folder + name : folder + "\\" + name;
}

}  // namespace tarnwick
