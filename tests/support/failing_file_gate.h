#pragma once

#include "platform/file_gate.h"

namespace tarnwick {

// While it lives, the change to a file with the given number, counted from 0, fails.
class FailingFileGate : public CFileGate {
 public:
  explicit FailingFileGate(int failing_step) : steps_left_(failing_step) { OsSetFileGate(this); }
  ~FailingFileGate() override { OsSetFileGate(nullptr); }

  bool Allows(FileChange) override { return steps_left_-- != 0; }

  // False when the work had fewer steps, which ends a loop over all of them.
  bool HasFailed() const { return steps_left_ < 0; }

 private:
  int steps_left_;
};

}  // namespace tarnwick
