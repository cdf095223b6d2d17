// Real maps and GPS recordings are kept outside the repository, in the folder that
// TARNWICK_TEST_DATA names. Tests that need them are skipped without it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick {

#define SKIP_WITHOUT_TEST_DATA() \
  if (!std::getenv("TARNWICK_TEST_DATA")) GTEST_SKIP() << "TARNWICK_TEST_DATA is not set"

inline std::filesystem::path TestDataPath(const std::string& name) {
  return std::filesystem::path(std::getenv("TARNWICK_TEST_DATA")) / name;
}

// The names of the files of one folder of the test data that end in `extension`, without it,
// sorted: {"maps", ".geojson"} gives every map, {"nmea", ".nmea"} every recording. Empty without
// the test data, so that a suite over them is simply not instantiated then. Where the variable
// names a folder without such files, the test program ends at once with an error, as its suites
// over them would otherwise pass having taken none.
inline std::vector<std::string> TestDataNames(const std::string& folder,
                                              const std::string& extension) {
  std::vector<std::string> names;
  if (!std::getenv("TARNWICK_TEST_DATA")) return names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(TestDataPath(folder), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() > extension.size() && name.ends_with(extension))
      names.push_back(name.substr(0, name.size() - extension.size()));
  }
  if (names.empty()) {
    std::fprintf(stderr, "TARNWICK_TEST_DATA: %s holds no *%s\n",
                 TestDataPath(folder).string().c_str(), extension.c_str());
    std::exit(EXIT_FAILURE);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// For a suite over `TestDataNames`: "north-bayreuth" gives "northbayreuth", as test names hold
// letters and digits only.
inline std::string TestDataParamName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
  return name;
}

}  // namespace tarnwick
