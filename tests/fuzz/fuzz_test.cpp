/*
 * Runs the fuzz targets on their seeds, on damaged copies and on stored findings, each in a way
 * that lets the test outlive a crash.
 */
#include <gtest/gtest.h>

#include <random>

#include "support/expect_fatal.h"
#include "support/fuzz/fuzz_targets.h"

namespace tarnwick {
namespace {

TEST(Fuzz, SeedsAreSoundAndDamagedCopiesEndCleanly) {
  const FuzzTargets targets;
  // The fixed start value repeats the same damage in each run, so a reported name and number can
  // be reproduced.
  std::mt19937 random(1);
  for (const FuzzTarget& target : targets.All()) {
    for (int i = 0; i < 20; ++i) {
      Bytes bytes = target.seed;
      for (int change = 0; change < 3; ++change) {
        const auto value = static_cast<uint8_t>(random());
        // The remainder needs a seed of at least one byte.
        bytes[random() % bytes.size()] = value;
      }
      EXPECT_TRUE(EndsCleanly([&] { target.run(bytes); })) << target.name << " " << i;
    }
    EXPECT_EQ(RunIsolated([&] { target.run(target.seed); }), Outcome::FINISHED) << target.name;
  }
}

// findings/TARGET/ keeps the inputs that once found a fault.
TEST(Fuzz, FindingsEndCleanly) {
  const FuzzTargets targets;
  for (const FuzzTarget& target : targets.All()) {
    // With an error code, a target without a findings folder gives an empty loop instead of an
    // exception.
    std::error_code no_findings;
    for (const auto& file :
         std::filesystem::directory_iterator(TARNWICK_FINDINGS "/" + target.name, no_findings)) {
      EXPECT_TRUE(EndsCleanly([&] { target.run(ReadFileBytes(file.path())); })) << file.path();
    }
  }
}

}  // namespace
}  // namespace tarnwick
