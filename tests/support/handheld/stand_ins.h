// Stand-ins for the software that reaches a handheld. While one lives it counts as installed, for
// the test and for the programs that it starts.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace tarnwick {

// Contents by path, with forward slashes.
using FileSet = std::map<std::string, std::string>;

FileSet ReadFileSet(const std::filesystem::path& folder);
void WriteFileSet(const std::filesystem::path& folder, const FileSet& files);

// A device with the documents folder "My Documents" and the programs folder "Programs".
class StandInPocketPc {
 public:
  StandInPocketPc();

  std::filesystem::path Root() const { return folder_.Native("files"); }
  FileSet Files() const { return ReadFileSet(Root()); }
  void AddCard(const std::string& name);
  // One call of the entry point fails, after so many that succeed. CeWriteFile writes short.
  void Fail(const std::string& entry_point, int calls_before = 0);
  // Each block takes long enough for a user to step in.
  void SlowDown() { WriteFileText(folder_.Native("slow"), ""); }
  // A request to connect is never answered.
  void FallSilent() { WriteFileText(folder_.Native("silent"), ""); }

 private:
  TempFolder folder_;
  ScopedEnvironment library_;
  ScopedEnvironment device_{"TARNWICK_TEST_DEVICE", folder_.Native()};
};

// An install tool that keeps its arguments and a copy of each file they name.
class StandInPalmDesktop {
 public:
  StandInPalmDesktop();

  std::filesystem::path Tool() const { return folder_.Native("instApp.exe"); }
  std::vector<std::string> Arguments() const;
  FileSet Received() const { return ReadFileSet(folder_.Native("received")); }

 private:
  TempFolder folder_;
  ScopedEnvironment hot_sync_{"TARNWICK_HOTSYNC_PATH", folder_.Native("HotSync.exe")};
};

}  // namespace tarnwick
