// The installers without a display, where messages go to the standard error and Retry is declined.
#include <gmock/gmock.h>

#include "export/palm_reader.h"
#include "foundation/core/fatal.h"
#include "setup/palm_installer.h"
#include "setup/pocket_pc_installer.h"
#include "setup/setup_flow.h"
#include "setup/setup_messages.h"
#include "support/failing_file_gate.h"
#include "support/handheld/stand_ins.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

// The count includes the descriptor that the listing itself holds open, so it is good for
// comparing two moments, not as an absolute number.
auto OpenFileCount() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class Installer : public testing::Test {
 protected:
  // The payload mixes files to install with ones to pass over: a text file among the sounds, and a
  // folder named like a sound. Two sounds differ in nothing but their extension, one of them in
  // capitals.
  Installer() {
    SetMessageList(SetupMessageList());
    WriteFileSet(payload_.Native(), {{"Veltro.exe", "exe"},
                                     {"Veltro.prc", "prc"},
                                     {"map.pro", "style"},
                                     {"speech/a b.snd", "snd"},
                                     {"speech/a b.WAV", "wav"},
                                     {"speech/WithinAWhileTakeTheThirdExit.wav", "long"},
                                     {"speech/notes.txt", "no"},
                                     {"speech/x.wav/y", "no"}});
  }
  ~Installer() override { SetMessageList(nullptr); }

  // Runs one of the two installers with the standard error captured. Each run replaces told_, so
  // it holds the messages of the latest run alone.
  bool Install(bool palm) {
    testing::internal::CaptureStderr();
    const bool result = palm ? CPalmInstaller().Run() : CPocketPcInstaller("\\V").Install();
    told_ = testing::internal::GetCapturedStderr();
    return result;
  }

  // The folders are declared first because program_ and tmp_ are built from them, and they are
  // destroyed last for the same reason.
  TempFolder payload_, temp_;
  StandInPalmDesktop palm_;
  StandInPocketPc device_;
  ScopedProgramFolder program_{payload_};
  ScopedEnvironment tmp_{"TMPDIR", temp_.Native()}, x_{"DISPLAY", std::nullopt},
      wayland_{"WAYLAND_DISPLAY", "none"};
  std::string told_;
};

TEST_F(Installer, ThePalmToolGetsADatabaseForEachDataFile) {
  // This name is taken on purpose, so the installer has to move on to VeltroInstall1.
  std::filesystem::create_directory(temp_.Native("VeltroInstall0"));
  ASSERT_TRUE(Install(true));
  const std::string work = temp_.Native("VeltroInstall1/");
  // The application comes last, after its data. Both "a b" sounds would become "a b.pdb", so the
  // second one, the .snd, gets "-2".
  EXPECT_THAT(palm_.Arguments(), testing::ElementsAre(work + "Map.pdb", work + "a b.pdb",
                                                      work + "WithinAWhileTakeTheThirdExit.pdb",
                                                      work + "a b-2.pdb", work + "Veltro.prc"));
  FileSet got = palm_.Received();
  EXPECT_STREQ(got["a b.pdb"].c_str(), "A B.WAV");
  EXPECT_STREQ(got["a b-2.pdb"].c_str(), "A B.SND");
  // A Palm database has its type at byte 60 and its creator at 64. With one record the data starts
  // at 88: 78 bytes of header, 8 for the record's entry and 2 of padding.
  EXPECT_EQ(got["a b-2.pdb"].substr(60, 8), "DATAQLTX");
  EXPECT_EQ(got["a b-2.pdb"].substr(88), "snd");
  EXPECT_EQ(got["Veltro.prc"], "prc");
  EXPECT_FALSE(std::filesystem::exists(work));

  // A name too long for the database is cut, and keeps its terminator.
  if (!HasPalmReader()) GTEST_SKIP() << "Perl's Palm::PDB is not installed";
  WriteFileText(temp_.Native("long.pdb"), got["WithinAWhileTakeTheThirdExit.pdb"]);
  // The name field has 32 bytes with its terminator. The full name has 32 characters, so the last
  // letter of the extension goes.
  EXPECT_EQ(ReadPalmDatabase(temp_.Native("long.pdb")).summary,
            "WITHINAWHILETAKETHETHIRDEXIT.WA,DATA,QLTX,4");
}

TEST_F(Installer, EveryPalmFailureIsReportedAndLeavesNothing) {
  // A failure has to be reported, must not reach the Palm tool, and must leave no working folder
  // behind.
  const auto expect_failure = [&](const std::string& text) {
    EXPECT_FALSE(Install(true));
    EXPECT_THAT(told_, HasSubstr(text));
    EXPECT_TRUE(palm_.Arguments().empty());
    EXPECT_TRUE(std::filesystem::is_empty(temp_.Native()));
  };
  // All eleven steps must fail, so this bound depends on how many file operations an installation
  // makes. The gate lives for one round and is gone before the cases below.
  for (int step = 0; step < 11; ++step) {
    const FailingFileGate gate(step);
    expect_failure("Cannot copy the file : " + payload_.Native().string());
  }
  // The faults pile up from here, as none is repaired. Each new one is met earlier in the
  // installation than those before it, so it is the one reported: the tool runs last, the
  // application is read before that, and the working folder is made first.
  std::filesystem::permissions(palm_.Tool(), std::filesystem::perms::owner_read);
  expect_failure("An error occured");
  std::filesystem::remove(payload_.Native("Veltro.prc"));
  expect_failure("Veltro.prc");
  const ScopedEnvironment nowhere("TMPDIR", temp_.Native("missing"));
  expect_failure("missing/VeltroInstall");
}

TEST_F(Installer, EveryPocketPcFailureIsReportedAndLeavesNoShortcut) {
  for (const char* entry : {"CeRapiInitEx", "CeGetSpecialFolderPath", "CeCreateDirectory",
                            "CeCreateFile", "CeWriteFile", "CeCloseHandle"}) {
    device_.Fail(entry);
    EXPECT_FALSE(Install(false)) << entry;
    EXPECT_THAT(told_, HasSubstr("An error occured"));
    EXPECT_EQ(device_.Files(), FileSet());
  }
  // From here on the absence of the shortcut is checked, not an empty device.
  device_.Fail("CeSHCreateShortcut");
  EXPECT_FALSE(Install(false));
  std::filesystem::remove(payload_.Native("Veltro.exe"));
  EXPECT_FALSE(Install(false));
  EXPECT_THAT(told_, HasSubstr("Veltro.exe"));
  EXPECT_FALSE(device_.Files().contains("Programs/Veltro.lnk"));
}

TEST_F(Installer, TheApplicationAloneIsEnough) {
  std::filesystem::remove_all(payload_.Native("speech"));
  std::filesystem::remove(payload_.Native("map.pro"));
  EXPECT_TRUE(Install(true));
  EXPECT_EQ(palm_.Received(), FileSet({{"Veltro.prc", "prc"}}));
  EXPECT_TRUE(Install(false));
  EXPECT_EQ(device_.Files(),
            FileSet({{"V/Veltro.exe", "exe"}, {"Programs/Veltro.lnk", R"("\V\Veltro.exe")"}}));
}

TEST_F(Installer, AFailedCopyClosesBothFilesAndKeepsTheEarlierOnes) {
  ASSERT_TRUE(Install(false));  // whatever stays open for good is open after this
  std::filesystem::remove_all(device_.Root() / "V");
  const auto open_before = OpenFileCount();
  // One write goes through, which is Veltro.exe, and the next one, for map.pro, fails.
  device_.Fail("CeWriteFile", 1);
  EXPECT_FALSE(Install(false));
  EXPECT_THAT(told_, testing::ContainsRegex("Cannot copy the file : .*/map.pro"));
  EXPECT_EQ(ReadFileSet(device_.Root() / "V"), FileSet({{"Veltro.exe", "exe"}}));
  EXPECT_EQ(OpenFileCount(), open_before);
}

TEST_F(Installer, ADeviceThatNeverAnswersIsGivenUp) {
  device_.FallSilent();
  EXPECT_FALSE(Install(false));
  EXPECT_THAT(told_, HasSubstr("PDA is well connected"));
  EXPECT_EQ(device_.Files(), FileSet());
}

TEST_F(Installer, MissingDesktopSoftwareIsReported) {
  const ScopedEnvironment no_library("TARNWICK_RAPI_LIBRARY", temp_.Native("missing.so"));
  EXPECT_FALSE(Install(false));
  EXPECT_THAT(told_, HasSubstr("synchronization software not found"));

  std::filesystem::remove(palm_.Tool());
  testing::internal::CaptureStderr();
  // With neither the library nor the Palm tool to be found, setup reports it and still returns
  // true.
  EXPECT_TRUE(RunSetup());
  // Leaves no fatal error hook behind for the tests that follow.
  SetFatalErrorHook(nullptr);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("No PDA has been found"));
}

TEST_F(Installer, AFatalErrorIsShownAndFailsTheProgram) {
  struct FatalGate : CFileGate {
    bool Allows(FileChange) override { RaiseFatalError(FATAL_FILE_ERROR); }
  } gate;
  const ScopedEnvironment palm_only("TARNWICK_RAPI_LIBRARY", std::nullopt);
  // The statement runs in a child process, so the gate is never set in this one and needs no
  // resetting.
  EXPECT_EXIT((OsSetFileGate(&gate), RunSetup()), testing::ExitedWithCode(FATAL_EXIT_STATUS),
              "An error occured");
}

}  // namespace
}  // namespace tarnwick
