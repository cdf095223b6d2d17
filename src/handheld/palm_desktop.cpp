#include "handheld/palm_desktop.h"

#include "foundation/core/path.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

String InstallToolPath() { return PathJoin(FindHotSyncFolder(), "instApp.exe"); }

}  // namespace

String FindHotSyncFolder() {
  return PathDirectory(OsGetEnvironmentPath("TARNWICK_HOTSYNC_PATH").value_or(""));
}

bool PalmDesktopPresent() {
  return !FindHotSyncFolder().IsEmpty() && FileExists(InstallToolPath());
}

bool RunPalmInstallTool(const CStringArray& files) {
  return PalmDesktopPresent() && RunProgram(InstallToolPath(), files, /*wait=*/true);
}

}  // namespace tarnwick
