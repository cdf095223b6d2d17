#pragma once

#include <string>

#include "platform/process.h"
#include "support/temp_folder.h"

namespace tarnwick {

// While it lives, the program looks in this folder for "map.pro", "speech" and its other files.
class ScopedProgramFolder {
 public:
  explicit ScopedProgramFolder(const TempFolder& folder) : program_(folder.Native("Tarnwick")) {
    OsSetExePath(program_.c_str());
  }
  ScopedProgramFolder(const ScopedProgramFolder&) = delete;
  ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;
  ~ScopedProgramFolder() { OsSetExePath(nullptr); }

 private:
  std::string program_;
};

}  // namespace tarnwick
