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

enum class MapFileCheck { USABLE, IN_USE, NOT_A_MAP };

// A map that another program has open says nothing about its format.
MapFileCheck ReadMapFileHeader(const String& path) {
  CFileStream file(false);
  if (!file.Open(path, true, true)) {
    return OsOpenFoundFileInUse() ? MapFileCheck::IN_USE : MapFileCheck::NOT_A_MAP;
  }
  std::array<uint8_t, MAP_HEADER_SIZE> header = {};
  const bool usable = file.Read(header.data(), MAP_HEADER_SIZE) == MAP_HEADER_SIZE &&
                      LoadLe<uint32_t>(header.data()) == MAP_FORMAT_VERSION;
  return usable ? MapFileCheck::USABLE : MapFileCheck::NOT_A_MAP;
}

MapFileCheck CheckMapFile(const String& path) {
  return HasMapFileExtension(path) ? ReadMapFileHeader(path) : MapFileCheck::NOT_A_MAP;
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

bool IsUsableMapFile(const String& path) { return CheckMapFile(path) == MapFileCheck::USABLE; }

std::optional<String> ChooseMap(const String& current_path) {
  while (true) {
    const CStringArray maps = ListMapFiles(PathDirectory(ProgramFilePath()));
    if (maps.IsEmpty()) {
      ShowMessage(MSG_NO_MAP_FOUND);
      return std::nullopt;
    }
    std::optional<String> path = RunMapChooser(maps);
    if (!path || *path == current_path) return std::nullopt;
    switch (CheckMapFile(*path)) {
      case MapFileCheck::USABLE: return path;
      case MapFileCheck::IN_USE: ShowMessage(MSG_MAP_IN_USE); break;
      case MapFileCheck::NOT_A_MAP: ShowMessage(MSG_WRONG_MAP_FORMAT); break;
    }
  }
}

std::optional<String> ChooseFirstMap() {
  if (String last = GetLastMapPath(); IsUsableMapFile(last)) return last;
  GetPreferences().mapRotation = 0;
  return ChooseMap("");
}

}  // namespace tarnwick
