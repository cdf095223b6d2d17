#pragma once

#include "foundation/core/fatal.h"
#include "platform/file_system.h"
#include "platform/leftovers.h"

namespace tarnwick {

// An empty file in the temporary folder, deleted at the end of the scope, or by the fatal-error
// hook. Raises FATAL_FILE_ERROR when there can be none.
class TemporaryFile {
 public:
  TemporaryFile() : path_(TempFileName()) {
    if (path_.IsEmpty()) RaiseFatalError(FATAL_FILE_ERROR);
    OsNoteLeftover(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    FileDelete(path_);
    OsForgetLeftover(path_);
  }

  const String& Path() const { return path_; }

 private:
  String path_;
};

}  // namespace tarnwick
