#pragma once

#include <unistd.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace tarnwick {

// For a child process: root may write anything, so it becomes nobody, who may use the folder.
inline void GiveUpPrivileges(const TempFolder& folder) {
  constexpr uid_t NOBODY = 65534;
  std::filesystem::permissions(folder.Native(), std::filesystem::perms::all);
  if (geteuid() == 0 && setuid(NOBODY) != 0) _exit(2);
}

}  // namespace tarnwick
