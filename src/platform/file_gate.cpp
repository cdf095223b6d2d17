#include "platform/file_gate.h"

#include <atomic>

namespace tarnwick {
namespace {

std::atomic<CFileGate*> installed_gate = nullptr;

}  // namespace

void OsSetFileGate(CFileGate* gate) { installed_gate = gate; }

bool IsFileChangeAllowed(FileChange change) {
  CFileGate* gate = installed_gate;
  return !gate || gate->Allows(change);
}

}  // namespace tarnwick
