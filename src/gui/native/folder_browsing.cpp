/*
 * Turns typed text into a full path, lists a folder for display and tests whether a file can be
 * written. Paths are built by Descend, which starts from a root, a home or a current folder and
 * applies the remaining names one at a time, so both kinds of separator, "." and ".." are handled
 * in one place.
 */
#include "gui/native/folder_browsing.h"

#include <algorithm>

#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "platform/process.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

constexpr char ROOT[] = "C:";
constexpr int DRIVE_LENGTH = 2;
constexpr std::string_view SEPARATORS = "/\\";

bool IsSeparator(char character) { return SEPARATORS.find(character) != std::string_view::npos; }

String Descend(String path, std::string_view rest) {
  while (!rest.empty()) {
    const std::string_view name = rest.substr(0, rest.find_first_of(SEPARATORS));
    // Also drops the separator after the name; the last name has none, hence the limit.
    rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    if (name == "..") {
      path = PathDirectory(path);
    } else if (!name.empty() && name != ".") {
      path = PathJoin(path, String(name));
    }
  }
  return path;
}

}  // namespace

String HomeFolder() {
  const std::optional<String> home = OsGetEnvironmentPath("HOME");
  // The home path must begin with a drive, because its first two characters are replaced by ROOT.
  if (!home || !StartsWithDrive(home->View()) || !DirectoryExists(*home)) return ROOT;
  return Descend(ROOT, home->View().substr(DRIVE_LENGTH));
}

String ResolveTypedPath(const String& folder, const String& typed) {
  const std::string_view text = typed.View();
  if (StartsWithDrive(text)) {
    return Descend(StrUpper(StrSub(typed, 0, DRIVE_LENGTH)), text.substr(DRIVE_LENGTH));
  }
  // A tilde counts only when it stands alone or before a separator, so "~notes" is an ordinary
  // name.
  if (typed[0] == '~' && (typed.Length() == 1 || IsSeparator(typed[1]))) {
    return Descend(HomeFolder(), text.substr(1));
  }
  return Descend(IsSeparator(typed[0]) ? ROOT : folder, text);
}

std::optional<CDirEntryArray> ListFolder(const String& folder, const FileType& type) {
  const std::optional<CDirEntryArray> all = OsListDirectory(folder);
  if (!all) return std::nullopt;
  const auto is_folder = [](const DirEntry& entry) { return entry.attributes & ATTR_FOLDER; };
  CDirEntryArray shown;
  for (const DirEntry& entry : *all) {
    // The type filters files only; folders stay visible so that the user can go through them.
    if (entry.name[0] != '.' && (is_folder(entry) || type.Matches(entry.name))) shown.Append(entry);
  }
  std::sort(shown.begin(), shown.end(), [&](const DirEntry& a, const DirEntry& b) {
    return is_folder(a) != is_folder(b) ? is_folder(a) != 0 : StrCollate(a.name, b.name) < 0;
  });
  return shown;
}

bool CanWriteFile(const String& path) {
  // True only if the probe file could be both created and deleted again.
  const std::optional<String> probe = OsCreateFileBeside(path);
  return probe && OsDeleteFile(*probe);
}

}  // namespace tarnwick
