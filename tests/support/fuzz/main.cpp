// The fuzz target that TARNWICK_FUZZ_TARGET names, as a program for libFuzzer; scripts/fuzz drives
// it.
#include <cstdio>
#include <cstdlib>

#include "support/fuzz/fuzz_targets.h"

namespace tarnwick {
namespace {

const FuzzTarget* chosen = nullptr;

// A clean refusal is a good answer, but running out of memory is not.
void LeaveTarget(FatalError code) {
  if (code == FATAL_OUT_OF_MEMORY) std::abort();
  throw code;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  HeapStartup();
  static const FuzzTargets targets;
  const char* name = std::getenv("TARNWICK_FUZZ_TARGET");
  for (const FuzzTarget& target : targets.All()) {
    if (name && target.name == name) chosen = &target;
  }
  if (!chosen) {
    std::fputs("Choose a target:", stderr);
    for (const FuzzTarget& target : targets.All()) std::fprintf(stderr, " %s", target.name.c_str());
    std::fputs("\n", stderr);
    std::exit(1);
  }
  WriteFileBytes("corpus/seed", chosen->seed);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetFatalErrorHook(LeaveTarget);
  try {
    chosen->run({data, data + size});
  } catch (FatalError) {
  }
  return 0;
}

}  // namespace tarnwick
