/*
 * Checks that a test program removes its temporary folder at the end, along with files left by a
 * child that died of a fatal error. The second test runs the first in a new process whose TMPDIR
 * is an empty folder, which must be empty again afterwards.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/expect_fatal.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

// Must match the name of the test below, since a filter without a match runs nothing and by
// default still succeeds.
constexpr char LEAVING_TEST[] =
    "TestProgramTempFolder.IsWhereAChildThatEndsByAFatalErrorLeavesItsFiles";

TEST(TestProgramTempFolder, IsWhereAChildThatEndsByAFatalErrorLeavesItsFiles) {
  EXPECT_FATAL(
      {
        const TempFolder left;
        WriteFileText(left.Native("scratch"), "");
        RaiseFatalError(FATAL_DATA_CORRUPT);
      },
      FATAL_DATA_CORRUPT);
}

TEST(TestProgramTempFolder, GoesAtTheEndWithWhatChildrenLeftThere) {
  const TempFolder temp;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string filter = std::string("--gtest_filter=") + LEAVING_TEST;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    setenv("TMPDIR", temp.Native().c_str(), 1);
    execl(program.c_str(), program.c_str(), filter.c_str(), "--gtest_brief=1", nullptr);
    _exit(127);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(std::filesystem::is_empty(temp.Native()));
}

}  // namespace
}  // namespace tarnwick
