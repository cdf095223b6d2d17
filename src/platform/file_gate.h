// Lets a test fail, or end the process at, any step that changes a file.
#pragma once

namespace tarnwick {

enum class FileChange { CREATE, WRITE, RESIZE, SYNC, RENAME, DELETE };

class CFileGate {
 public:
  virtual ~CFileGate() = default;

  // Asked before each change. False makes it fail without touching the file.
  virtual bool Allows(FileChange change) = 0;
};

// The caller keeps the gate alive until it has been replaced. Null, as at start, allows everything.
void OsSetFileGate(CFileGate* gate);

// For the platform layer: asks the gate, if there is one.
bool IsFileChangeAllowed(FileChange change);

}  // namespace tarnwick
