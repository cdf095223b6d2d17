// veltro-setup: installs the handheld application Veltro onto a Palm or a Pocket PC.
#include <cstdlib>

#include "foundation/core/memory.h"
#include "setup/setup_flow.h"
#include "setup/setup_messages.h"

int main() {
  using namespace tarnwick;
  HeapStartup();
  SetMessageList(SetupMessageList());
  InitMessages("Veltro");
  const bool succeeded = RunSetup();
  FreeMessageProductName();
  HeapShutdown();
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
