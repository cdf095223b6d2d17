/*
 * Starts each operation through the installed factory, or without one hands out a progress object
 * that ignores its values and always says to go on.
 */
#include "foundation/core/progress.h"

namespace tarnwick {
namespace {

ProgressFactory progress_factory = nullptr;

class CSilentProgress : public CProgress {
 public:
  bool SetProgress(int) override { return true; }
};

}  // namespace

ProgressFactory SetProgressFactory(ProgressFactory factory) {
  return std::exchange(progress_factory, factory);
}

ObjectRef<CProgress> BeginProgress(int maximum, const char* title) {
  if (progress_factory) return progress_factory(maximum, title);
  return MakeRef<CSilentProgress>();
}

}  // namespace tarnwick
