#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "foundation/core/fatal.h"

namespace tarnwick {

// The text that a fatal error without a hook prints for its code.
std::string FatalCodeText(FatalError code);

// Runs the statement in a child process and expects it to raise the code.
#define EXPECT_FATAL(statement, code) \
  EXPECT_EXIT(statement, testing::ExitedWithCode(FATAL_EXIT_STATUS), FatalCodeText(code))

enum class Outcome { FINISHED, FATAL, CRASHED, HUNG };

// Runs work on damaged input in a child process and tells how that ended.
Outcome RunIsolated(const std::function<void()>& work, int timeout_seconds = 60);

inline bool EndsCleanly(const std::function<void()>& work) {
  const Outcome outcome = RunIsolated(work);
  return outcome == Outcome::FINISHED || outcome == Outcome::FATAL;
}

}  // namespace tarnwick
