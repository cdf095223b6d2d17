// Real maps and GPS recordings are kept outside the repository, in the folder that
// TARNWICK_TEST_DATA names. Tests that need them are skipped without it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tarnwick {

#define SKIP_WITHOUT_TEST_DATA() \
  if (!std::getenv("TARNWICK_TEST_DATA")) GTEST_SKIP() << "TARNWICK_TEST_DATA is not set"

inline std::filesystem::path TestDataPath(const std::string& name) {
  return std::filesystem::path(std::getenv("TARNWICK_TEST_DATA")) / name;
}

}  // namespace tarnwick
