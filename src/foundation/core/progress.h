// How long operations report progress and learn of Cancel without knowing any window.
#pragma once

#include "foundation/core/object.h"

namespace tarnwick {

// One running operation. Releasing the last reference ends its display.
class CProgress : public CObject {
 public:
  // `value` runs from 0 to the maximum. False means stop: the user cancelled or the program quits.
  // Pending events are dispatched in here, so any handler may run before it returns.
  virtual bool SetProgress(int value) = 0;
};

// Starts the display of an operation; a null title stands for the usual one.
using ProgressFactory = ObjectRef<CProgress> (*)(int maximum, const char* title);

// The user interface installs a factory that opens the progress dialog. Without one, progress is
// shown nowhere and never cancelled. Returns the previous factory.
ProgressFactory SetProgressFactory(ProgressFactory factory);

// Never null.
ObjectRef<CProgress> BeginProgress(int maximum, const char* title = nullptr);

}  // namespace tarnwick
