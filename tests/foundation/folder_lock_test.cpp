#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

// Another process, started with nothing in its environment but what is given, that locks a folder
// as the system's own tool does until it is killed.
class OtherHolder {
 public:
  OtherHolder(const TempFolder& folder, std::vector<std::string> environment) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    id_ = fork();
    if (id_ == 0) {
      setpgid(0, 0);
      dup2(ready[1], STDOUT_FILENO);
      const std::string path = folder.Native();
      // --close: the lock stays with the tool alone, so that it ends with the tool.
      std::vector<const char*> arguments = {
          "flock", "--exclusive", "--close", path.c_str(), "-c", "echo held; exec sleep 600"};
      arguments.push_back(nullptr);
      std::vector<const char*> variables = {"PATH=/usr/bin:/bin"};
      for (const std::string& variable : environment) variables.push_back(variable.c_str());
      variables.push_back(nullptr);
      execvpe("flock", const_cast<char**>(arguments.data()), const_cast<char**>(variables.data()));
      _exit(127);
    }
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the folder was never locked";
    close(ready[0]);
  }
  OtherHolder(const OtherHolder&) = delete;
  OtherHolder& operator=(const OtherHolder&) = delete;
  ~OtherHolder() { Kill(); }

  void Kill() {
    if (id_ <= 0) return;
    kill(-id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    id_ = -1;
  }

 private:
  pid_t id_ = -1;
};

TEST(FolderLock, RefusesAFolderThatAnotherProcessHoldsAndNamesItsScreen) {
  const struct {
    std::vector<std::string> environment;
    std::optional<std::string> screen;
  } cases[] = {
      {{"DISPLAY=:5.1"}, ":5"},
      {{"DISPLAY=far.example:12.0", "WAYLAND_DISPLAY=wayland-1"}, "far.example:12"},
      {{"DISPLAY=", "WAYLAND_DISPLAY=wayland-3"}, "wayland-3"},
      {{"HOME=/"}, std::nullopt},
  };
  for (const auto& c : cases) {
    const TempFolder folder, other_folder;
    OtherHolder holder(folder, c.environment);
    OsFolderLock lock;
    EXPECT_FALSE(lock.Acquire(folder.Path())) << c.environment[0];
    EXPECT_EQ(lock.HolderScreen(), c.screen) << c.environment[0];
    EXPECT_TRUE(lock.Acquire(other_folder.Path()));
    // The lock goes with the process, however that ends.
    holder.Kill();
    EXPECT_TRUE(lock.Acquire(folder.Path()));
  }
}

TEST(FolderLock, KeepsOthersOutUntilItGoesAndLetsAFolderWithoutLocksRun) {
  const TempFolder folder;
  const auto others_may_lock = [&] {
    const CStringArray arguments = {"--nonblock", "--exclusive", folder.Path(), "true"};
    return RunProgram("flock", arguments, true);
  };
  {
    OsFolderLock lock;
    ASSERT_TRUE(lock.Acquire(folder.Path()));
    EXPECT_FALSE(others_may_lock());
    // A second holder in the same process is refused too.
    OsFolderLock again;
    EXPECT_FALSE(again.Acquire(folder.Path()));
  }
  EXPECT_TRUE(others_may_lock());

  // Without a folder to lock, the program still runs.
  OsFolderLock lock;
  EXPECT_TRUE(lock.Acquire(folder.Path("missing")));
  EXPECT_TRUE(lock.Acquire(folder.Path("missing")));
}

}  // namespace
}  // namespace tarnwick
