#include "shell/map_choice.h"

#include "engine/preferences/preferences.h"
#include "foundation/containers/merge_sort.h"
#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "foundation/io/file_stream.h"
#include "foundation/store/container_file.h"
#include "gui/services/message_box.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "shell/dialogs/map_chooser_dialog.h"

namespace tarnwick {
namespace {

bool HasMapFileExtension(const String& path) {
  return StrCompare(PathExtension(path), "fdb", false) == 0;
}

enum class MapFileCheck { USABLE, IN_USE, NOT_A_MAP, DAMAGED };

// A map that another program has open says nothing about its format. Of the rest, only the
// header and the tables are read, which tell a map cut short, as an interrupted copy leaves it.
MapFileCheck ReadMapFileHeader(const String& path) {
  const auto file = MakeRef<CFileStream>(/*raise_on_error=*/false);
  if (!file->Open(path, true, true)) {
    return OsOpenFoundFileInUse() ? MapFileCheck::IN_USE : MapFileCheck::NOT_A_MAP;
  }
  switch (CheckContainerFile(file)) {
    case ContainerCheck::SOUND: return MapFileCheck::USABLE;
    case ContainerCheck::DAMAGED: return MapFileCheck::DAMAGED;
    case ContainerCheck::NOT_A_CONTAINER: break;
  }
  return MapFileCheck::NOT_A_MAP;
}

MapFileCheck CheckMapFile(const String& path) {
  return HasMapFileExtension(path) ? ReadMapFileHeader(path) : MapFileCheck::NOT_A_MAP;
}

// Shows why a map cannot be opened; nothing for one that can.
void TellWhyNot(MapFileCheck check) {
  switch (check) {
    case MapFileCheck::USABLE: break;
    case MapFileCheck::IN_USE: ShowMessage(MSG_MAP_IN_USE); break;
    case MapFileCheck::NOT_A_MAP: ShowMessage(MSG_WRONG_MAP_FORMAT); break;
    case MapFileCheck::DAMAGED: ShowMessage(MSG_MAP_DAMAGED); break;
  }
}

struct WholeMap {
  String path;
  int32_t rotation = 0;
};

// Nothing until a map has been closed in this run.
WholeMap& LastWholeMap() {
  static auto* const map = new WholeMap;
  return *map;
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
    const MapFileCheck check = CheckMapFile(*path);
    if (check == MapFileCheck::USABLE) return path;
    TellWhyNot(check);
  }
}

void NoteMapClosedWhole(const String& path, int32_t rotation) { LastWholeMap() = {path, rotation}; }

void ForgetDamagedMap() {
  const WholeMap& map = LastWholeMap();
  SetLastMapPath(map.path);
  GetPreferences().mapRotation = map.rotation;
}

std::optional<String> ChooseFirstMap() {
  const String last = GetLastMapPath();
  const MapFileCheck check = CheckMapFile(last);
  if (check == MapFileCheck::USABLE) return last;
  // Only damage is worth a word here: the user did not choose this map now, and one that has gone
  // or that another program holds leads to the chooser as before.
  if (check == MapFileCheck::DAMAGED) TellWhyNot(check);
  GetPreferences().mapRotation = 0;
  return ChooseMap("");
}

}  // namespace tarnwick
