/*
 * Checks that TestDataNames gives the sorted names without their extension, and that it ends the
 * program if test data is configured but the folder has no match.
 */
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

// A suite over the test data that found none of it would pass having tested nothing.
TEST(TestDataNames, EndTheProgramWhereTheFolderHoldsNoneOfTheFiles) {
  const TempFolder data;
  std::filesystem::create_directory(data.Native("maps"));
  // Near misses: a different extension, an extension without a name, and a plain file where a
  // folder is expected.
  WriteFileText(data.Native("maps/monaco.routes.csv"), "");
  WriteFileText(data.Native("maps/.geojson"), "");
  WriteFileText(data.Native("nmea"), "");
  const ScopedEnvironment variable("TARNWICK_TEST_DATA", data.Native());
  for (const char* folder : {"maps", "nmea", "missing"}) {
    SCOPED_TRACE(folder);
    EXPECT_EXIT(TestDataNames(folder, ".geojson"), testing::ExitedWithCode(EXIT_FAILURE),
                "TARNWICK_TEST_DATA: .* holds no \\*\\.geojson");
  }
  WriteFileText(data.Native("maps/krautsand.geojson"), "");
  WriteFileText(data.Native("maps/bautzen.geojson"), "");
  EXPECT_EQ(TestDataNames("maps", ".geojson"), (std::vector<std::string>{"bautzen", "krautsand"}));
}

TEST(TestDataNames, AreNoneWithoutTheTestData) {
  // Without the variable an empty list is a valid answer, so the program goes on.
  const ScopedEnvironment variable("TARNWICK_TEST_DATA", std::nullopt);
  EXPECT_TRUE(TestDataNames("maps", ".geojson").empty());
}

}  // namespace
}  // namespace tarnwick
