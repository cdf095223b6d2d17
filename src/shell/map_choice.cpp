#include "shell/map_choice.h"

#include <array>

#include "engine/preferences/preferences.h"
#include "foundation/containers/merge_sort.h"
#include "foundation/core/byte_order.h"
#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "foundation/io/file_stream.h"
#include "gui/services/message_box.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "shell/dialogs/map_chooser_dialog.h"

namespace tarnwick {
namespace {

constexpr int MAP_HEADER_SIZE = 32;
constexpr uint32_t MAP_FORMAT_VERSION = 1;

bool HasMapFileExtension(const String& path) {
  return StrCompare(PathExtension(path), "fdb", false) == 0;
}

bool ReadMapFileHeader(const String& path) {
  CFileStream file(false);
  std::array<uint8_t, MAP_HEADER_SIZE> header = {};
  return file.Open(path, true, true) &&
         file.Read(header.data(), MAP_HEADER_SIZE) == MAP_HEADER_SIZE &&
         LoadLe<uint32_t>(header.data()) == MAP_FORMAT_VERSION;
}

}  // namespace

CStringArray ListMapFiles(const String& folder) {
  CStringArray paths;
  for (const DirEntry& entry : OsListDirectory(folder).value_or(CDirEntryArray())) {
    if (!(entry.attributes & ATTR_FOLDER) && HasMapFileExtension(entry.name)) {
      paths.Append(PathJoin(folder, entry.name));
    }
  }
  MergeSort(paths, [](const String& a, const String& b) {
    return StrCollate(PathStripExtension(a), PathStripExtension(b));
  });
  return paths;
}

bool IsUsableMapFile(const String& path) {
  return HasMapFileExtension(path) && ReadMapFileHeader(path);
}

std::optional<String> ChooseMap(const String& current_path) {
  while (true) {
    const CStringArray maps = ListMapFiles(PathDirectory(ProgramFilePath()));
    if (maps.IsEmpty()) {
      ShowMessage(MSG_NO_MAP_FOUND);
      return std::nullopt;
    }
    std::optional<String> path = RunMapChooser(maps);
    if (!path || *path == current_path) return std::nullopt;
    if (IsUsableMapFile(*path)) return path;
    ShowMessage(MSG_WRONG_MAP_FORMAT);
  }
}

std::optional<String> ChooseFirstMap() {
  if (String last = GetLastMapPath(); IsUsableMapFile(last)) return last;
  GetPreferences().mapRotation = 0;
  return ChooseMap("");
}

}  // namespace tarnwick
