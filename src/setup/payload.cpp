/*
 * Finds the files to install from the program's own path, not the current folder, and lists the
 * speech files in a fixed order.
 */
#include "setup/payload.h"

#include <algorithm>

#include "foundation/core/path.h"
#include "foundation/core/text.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace tarnwick {

String PayloadPath(const String& name) { return PathJoin(PathDirectory(ProgramFilePath()), name); }

std::optional<CStringArray> ListSpeechFiles() {
  const String folder = PayloadPath(SPEECH_FOLDER_NAME);
  if (!DirectoryExists(folder)) return CStringArray();
  std::optional<CDirEntryArray> entries = OsListDirectory(folder);
  if (!entries) return std::nullopt;
  std::ranges::sort(*entries, [](const DirEntry& a, const DirEntry& b) {
    return StrCompare(a.name, b.name, /*case_sensitive=*/false) < 0;
  });
  CStringArray files;
  // One pass for each extension over the sorted entries keeps both groups in order: b.wav, a.snd
  // and A.WAV come out as A.WAV, b.wav, a.snd.
  for (const char* extension : {"WAV", "SND"}) {
    for (const DirEntry& entry : *entries) {
      if (entry.attributes & ATTR_FOLDER || StrUpper(PathExtension(entry.name)) != extension)
        continue;
      files.Append(PathJoin(folder, entry.name));
    }
  }
  return files;
}

}  // namespace tarnwick
