#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/core/memory.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
  // No test may reach the developer's sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const tarnwick::TestProgramTempFolder temp;
  tarnwick::HeapStartup();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
