// The work file of a replacement: written in full beside its destination, then put in the
// destination's place in one step.
//
// Where the system allows, the work file has no name until then, so that a process that is killed
// while it writes leaves nothing behind. Elsewhere, and for the moment in which it takes the place
// of an existing file, it has a name that only work files have: the next start of the program
// deletes those of ended processes from its folder (OsDeleteStaleWorkFiles), as does the next work
// file with a name in any other folder, and the fatal-error hook those of its own (see
// leftovers.h).
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

class OsWorkFile {
 public:
  OsWorkFile() = default;
  OsWorkFile(const OsWorkFile&) = delete;
  OsWorkFile& operator=(const OsWorkFile&) = delete;
  // Deletes the work file unless it was committed.
  ~OsWorkFile();

  // Makes an empty work file for `destination`, with the permissions of the file there. False when
  // `destination` is a folder or write-protected, or its folder cannot take a file.
  bool Create(const String& destination);
  // False before Create and after Commit.
  bool IsOpen() const { return !path_.IsEmpty(); }
  // A path that opens the work file for as long as this object lives.
  const String& Path() const { return path_; }

  // Syncs the work file and gives it the destination's path, replacing the file there, even an
  // open one. A stream that has the destination open keeps the old file.
  [[nodiscard]] bool Commit();

 private:
  bool CommitNamed();
  bool CommitAnonymous();

  String destination_;
  String path_;
  int anonymous_ = -1;  // the descriptor of a work file without a name
};

// Lets a test refuse work files without a name, so that each takes one as where the system cannot
// make them. True, as at start, allows them again.
void OsAllowUnnamedWorkFiles(bool allowed);

// Deletes from the folder every work file of a process that has ended. Nothing else is touched.
void OsDeleteStaleWorkFiles(const String& folder);

}  // namespace tarnwick
