#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include "foundation/core/fatal.h"
#include "platform/clock.h"
#include "platform/instance_lock.h"
#include "platform/language.h"
#include "platform/library.h"
#include "platform/system_path.h"
#include "platform/thread.h"
#include "support/fake_clock.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace tarnwick {
namespace {

TEST(Process, EachArgumentArrivesWholeAndPathsAreTheSystems) {
  const TempFolder folder;
  WriteFileText(folder.Native("my tool"), "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.out\"\n");
  const CStringArray arguments = {"a b; echo \"$HOME\"", "", FromUtf8("é\\"), folder.Path("Ж 1")};
  EXPECT_FALSE(RunProgram(folder.Path("my tool"), arguments, true));  // not executable yet
  std::filesystem::permissions(folder.Native("my tool"), std::filesystem::perms::owner_all);

  ASSERT_TRUE(RunProgram(folder.Path("my tool"), arguments, true));
  EXPECT_EQ(ReadFileText(folder.Native("my tool.out")),
            "[a b; echo \"$HOME\"][][é\\][" + folder.Native("Ж 1").string() + "]");
  // Only a wait can tell that a program failed.
  WriteFileText(folder.Native("failing"), "#!/bin/sh\nexit 3\n");
  std::filesystem::permissions(folder.Native("failing"), std::filesystem::perms::owner_all);
  EXPECT_FALSE(RunProgram(folder.Path("failing"), {}, true));
  EXPECT_TRUE(RunProgram(folder.Path("failing"), {}, false));
  EXPECT_FALSE(RunProgram(folder.Path("none"), {}, false));
  EXPECT_FALSE(RunProgram("", {}, true));
}

TEST(Process, IsolatedWorkTellsHowItEndedAndLeavesThisProcessAsItWas) {
  // The program's hook tells the user and deletes work files: not the copy's business.
  static const TempFolder folder;
  SetFatalErrorHook([](FatalError) { WriteFileText(folder.Native("hooked"), ""); });
  const int held = open(folder.Native("held").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  int changed = 0;
  const struct {
    std::function<bool()> work;
    std::optional<bool> result;
  } cases[] = {
      {[&] { return ++changed == 1; }, true},
      {[] { return false; }, false},
      // Only damage tells against the data; a lack of memory or files says nothing of it.
      {[]() -> bool { RaiseFatalError(FATAL_DATA_CORRUPT); }, false},
      {[]() -> bool { RaiseFatalError(FATAL_OUT_OF_MEMORY); }, std::nullopt},
      {[]() -> bool { RaiseFatalError(FATAL_FILE_ERROR); }, std::nullopt},
      {[]() -> bool { RaiseFatalError(FATAL_FILE_MISSING); }, std::nullopt},
      // The copy holds none of our files, so none of their locks either: 0 to 2, and the listing's.
      {[] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}) == 4; },
       true},
  };
  for (const auto& c : cases) EXPECT_EQ(OsRunIsolated(c.work), c.result) << &c - cases;
  // A crash on the data tells against it; being stopped from outside does not.
  const struct {
    int signal;
    std::optional<bool> result;
  } signals[] = {{SIGSEGV, false},        {SIGBUS, false},         {SIGABRT, false},
                 {SIGFPE, false},         {SIGKILL, std::nullopt}, {SIGTERM, std::nullopt},
                 {SIGUSR1, std::nullopt}, {SIGPIPE, std::nullopt}};
  for (const auto& s : signals) {
    const auto crash = [&] {
      raise(s.signal);
      return true;
    };
    EXPECT_EQ(OsRunIsolated(crash), s.result) << strsignal(s.signal);
  }
  EXPECT_EQ(changed, 0);
  EXPECT_FALSE(std::filesystem::exists(folder.Native("hooked")));

  // What another thread holds would stay held in the copy, so none may run beside.
  std::promise<void> done;
  std::thread other([&] { done.get_future().wait(); });
  EXPECT_EQ(OsRunIsolated([] { return true; }), std::nullopt);
  done.set_value();
  other.join();
  SetFatalErrorHook(nullptr);
  close(held);
}

// What the count is for: how many more files can be opened before the limit refuses one.
TEST(Process, CountsTheRoomForFilesBelowItsLimit) {
  const OsOpenFiles before = OsCountOpenFiles().value();
  rlimit limit;
  getrlimit(RLIMIT_NOFILE, &limit);
  EXPECT_EQ(before.limit, static_cast<int64_t>(limit.rlim_cur));
  const int file = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int copy = dup(file);
  EXPECT_EQ(OsCountOpenFiles().value().open, before.open + 2);

  // A file numbered above a lowered limit stays open and takes no room below it.
  const auto fill = [&](rlim_t files) {
    if (fcntl(file, F_DUPFD, 3 * files) < 0) _exit(1);
    limit.rlim_cur = files;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(1);
    const OsOpenFiles counted = OsCountOpenFiles().value();
    int64_t opened = 0;
    while (open("/dev/null", O_RDONLY) >= 0) ++opened;
    _exit(errno == EMFILE && counted.limit == static_cast<int64_t>(files) &&
                  opened == counted.limit - counted.open
              ? 0
              : 1);
  };
  for (const rlim_t files : {before.open + 2, before.open + 3, before.open + 40}) {
    EXPECT_EXIT(fill(files), testing::ExitedWithCode(0), "") << files;
  }
  // Every number below this limit is taken, so that not even the listing of the files can be made.
  const auto lowest_free = [] {
    const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(probe);
    return static_cast<rlim_t>(probe);
  };
  EXPECT_EXIT(fill(lowest_free()), testing::ExitedWithCode(0), "") << "no room";
  close(copy);
  close(file);
}

TEST(Process, KnowsItsProgramFileAndEnvironment) {
  EXPECT_EQ(ToSystemPath(ProgramFilePath()), std::filesystem::canonical("/proc/self/exe"));
  const ScopedEnvironment set("TARNWICK_A", "/opt/é"), empty("TARNWICK_B", "");
  EXPECT_EQ(OsGetEnvironment("TARNWICK_A"), FromUtf8("/opt/é"));
  EXPECT_EQ(OsGetEnvironmentPath("TARNWICK_A"), FromUtf8("C:\\opt\\é"));
  EXPECT_FALSE(OsGetEnvironmentPath("TARNWICK_B"));
}

TEST(SystemLanguage, FollowsTheFirstVariableThatHasAValue) {
  const struct {
    const char *all, *messages, *lang;
    int code;
  } cases[] = {{"fr_CA.UTF-8", "de_DE", "es", 1},
               {"", "de_AT@euro", "es", 2},
               {"", "", "es", 3},
               {"C", "", "it_IT", 0},
               {"", "", "it_CH", 4},
               {"", "", "nl_NL.UTF-8", 5},
               {"", "", "pt_BR", 6},
               {"", "", "nl_BE@euro", 7},
               {"", "", "nl_AW", 0},
               {"", "", "nb_NO", 8},
               {"", "", "sv_FI", 9},
               {"", "", "da_DK", 10},
               {"", "", "frr_DE", 0},
               {"", "", "", 0}};
  for (const auto& c : cases) {
    const ScopedEnvironment all("LC_ALL", c.all), messages("LC_MESSAGES", c.messages),
        lang("LANG", c.lang);
    EXPECT_EQ(OsSystemLanguage(), c.code) << c.all << ' ' << c.messages << ' ' << c.lang;
  }
}

TEST(Library, FindsEntryPointsByName) {
  OsLibrary* library = OsLoadLibrary("libm.so.6");
  const auto root = reinterpret_cast<double (*)(double)>(OsFindEntryPoint(library, "sqrt"));
  ASSERT_TRUE(root);
  EXPECT_EQ(root(49), 7);
  EXPECT_FALSE(OsFindEntryPoint(library, "NoSuchEntryPoint"));
  OsFreeLibrary(library);
  // Neither may fall back to the symbols of the program itself.
  EXPECT_FALSE(OsLoadLibrary(""));
  EXPECT_FALSE(OsFindEntryPoint(OsLoadLibrary("C:\\none.so"), "sqrt"));
}

TEST(Thread, SignalsAnEventThatIsWaitedFor) {
  OsEventHandle event = eventfd(0, EFD_CLOEXEC);
  EXPECT_FALSE(OsWaitForEvent(event, 0));
  const OsThread::Body signal = [](void* e) { eventfd_write(*static_cast<int*>(e), 1); };
  OsThread thread;
  ASSERT_TRUE(thread.Start(signal, &event));
  EXPECT_FALSE(thread.Start(signal, &event));
  EXPECT_TRUE(OsWaitForEvent(event, 60000));
  thread.Join();
  close(event);
  EXPECT_FALSE(OsWaitForEvent(event, 60000));
}

TEST(Clock, CanBeReplaced) {
  FakeClock clock(0xFFFFFFFF);
  clock.Advance(3);
  EXPECT_EQ(OsTickCount(), 2u);
}

TEST(InstanceLock, AdmitsOnePerScreenAndPassesOnLaterStarts) {
  const TempFolder folder;
  const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.Native());
  const auto hold_and_die = [] {
    OsInstanceLock lock;
    if (lock.Acquire("test", ":7")) raise(SIGKILL);
  };
  EXPECT_EXIT(hold_and_die(), testing::KilledBySignal(SIGKILL), "");

  // A text console is a screen too, named by its video driver.
  for (const std::string screen : {":7", "KMSDRM", "wayland/1"}) {
    OsInstanceLock first, second;
    ASSERT_TRUE(first.Acquire("test", screen));
    EXPECT_FALSE(first.TakeActivationRequest());
    EXPECT_FALSE(second.Acquire("test", screen));
    EXPECT_FALSE(second.Acquire("test", screen));
    EXPECT_TRUE(first.TakeActivationRequest());
    EXPECT_FALSE(first.TakeActivationRequest());
    EXPECT_TRUE(second.Acquire("test", ":8"));
  }
}

TEST(InstanceLock, AdmitsEveryStartWithoutAScreen) {
  const TempFolder folder;
  const ScopedEnvironment runtime("XDG_RUNTIME_DIR", folder.Native());
  OsInstanceLock first, second;
  EXPECT_TRUE(first.Acquire("test", ""));
  EXPECT_TRUE(second.Acquire("test", ""));
  EXPECT_FALSE(first.TakeActivationRequest());
}

}  // namespace
}  // namespace tarnwick
