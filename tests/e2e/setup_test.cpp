// The real veltro-setup on a display of its own.
#include <gtest/gtest.h>

#include "support/handheld/stand_ins.h"
#include "support/x11/x_display.h"

namespace tarnwick {
namespace {

constexpr char CHOICE[] = "Installation of Veltro on the PDA";
constexpr char FORM[] = "Installation of Veltro on the Pocket PC";
constexpr char PROGRESS[] = "Veltro Installation";

// Gives each test a display and a folder of its own, and runs a copy of the program that lies
// among the files to install.
class SetupProgram : public testing::Test {
 protected:
  SetupProgram() {
    // Running decimal numbers, unlike one repeated character, let the comparison of contents
    // notice a piece that was lost, doubled or moved.
    for (int i = 0; application_.size() < 200'000; ++i) application_ += std::to_string(i);
    WriteFileSet(folder_.Native(), {{"Veltro.exe", application_},
                                    {"Veltro.prc", "prc"},
                                    {"uninstallVT.exe", "un"},
                                    {"map.pro", "style"},
                                    {"speech/a b.wav", "wav"}});
    std::filesystem::copy(TARNWICK_SETUP_PROGRAM, folder_.Native("veltro-setup"));
  }
  auto Start() { return x_.Start({folder_.Native("veltro-setup").string()}); }
  void WaitForWindowCount(size_t count) {
    EXPECT_TRUE(Eventually([&] { return x_.Windows().size() == count; }));
  }

  ScopedEnvironment no_palm_{"TARNWICK_HOTSYNC_PATH", std::nullopt};
  ScopedEnvironment no_rapi_{"TARNWICK_RAPI_LIBRARY", std::nullopt};
  TempFolder folder_;
  std::string application_;
  XDisplay x_;
};

TEST_F(SetupProgram, TellsStartsOrAsksAccordingToTheSoftwareItFinds) {
  auto program = Start();
  x_.WaitForWindow(" ");
  x_.Key("Return");
  EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
  {
    const StandInPalmDesktop palm;
    EXPECT_TRUE(EndsWith(*Start(), 0));
    EXPECT_EQ(palm.Received().size(), 3u);
  }
  const StandInPalmDesktop palm;
  const StandInPocketPc device;
  program = Start();
  x_.RequestClose(x_.WaitForWindow(CHOICE));
  EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
  program = Start();
  x_.Click(x_.WaitForWindow(CHOICE), {100, 85});
  // Leaving the form here gives exit code 0 because nothing has failed yet; the same click after a
  // failed connection gives 1 in a later test.
  x_.Click(x_.WaitForWindow(FORM), {160, 215});
  EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
  EXPECT_TRUE(palm.Received().empty() && device.Files().empty());
  program = Start();
  x_.Click(x_.WaitForWindow(CHOICE), {100, 35});
  EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
  EXPECT_EQ(palm.Received().size(), 3u);
}

TEST_F(SetupProgram, InstallsIntoATypedFolderAndRetriesAShortWrite) {
  StandInPocketPc device;
  // An older shortcut must be overwritten: the comparison at the end accepts only the new
  // contents.
  WriteFileSet(device.Root(), {{"Programs/Veltro.lnk", "old"}});
  device.Fail("CeWriteFile", 2);
  const auto program = Start();
  x_.WaitForWindow(FORM);
  // End puts the cursor behind the folder on offer, so the typed text extends it: \Program
  // Files\Veltro becomes \Program Files\Veltro\a b.
  x_.Key("End");
  x_.Type("\\a b");
  x_.Key("Return");
  // Return has to wait for the third window, or it could reach one that was open before.
  WaitForWindowCount(3);
  x_.WaitForWindow(PROGRESS);
  x_.Key("Return");
  EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
  const std::string to = "Program Files/Veltro/a b/";
  // Compares everything on the device, so a file too many fails as well. Veltro.prc must not
  // arrive, and uninstallVT.exe and map.pro change their names on the way.
  EXPECT_TRUE(device.Files() ==
              FileSet({{to + "Veltro.exe", application_},
                       {to + "uninstall.exe", "un"},
                       {to + "Map.pro", "style"},
                       {to + "speech/a b.wav", "wav"},
                       {"Programs/Veltro.lnk", R"("\Program Files\Veltro\a b\Veltro.exe")"}}));
}

TEST_F(SetupProgram, CancelOrClosingTheProgressWindowLeavesNothing) {
  StandInPocketPc device;
  device.SlowDown();
  // A hundred million bytes on a slowed device keep the copying busy until the progress window has
  // been found and closed.
  std::filesystem::resize_file(folder_.Native("Veltro.exe"), 100'000'000);
  for (const bool by_button : {true, false}) {
    const auto program = Start();
    x_.Click(x_.WaitForWindow(FORM), {70, 215});
    const XWindow progress = x_.WaitForWindow(PROGRESS);
    by_button ? x_.Click(progress, {166, 97}) : x_.RequestClose(progress);
    EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
    EXPECT_TRUE(device.Files().empty());
  }
}

TEST_F(SetupProgram, TheFormStaysForAnotherTryAndGivingUpIsAFailure) {
  StandInPocketPc device;
  // Giving up comes first because both rounds share the device: a successful installation leaves
  // the shortcut, which the other round expects to be absent.
  for (const bool try_again : {false, true}) {
    // Set again in each round, since the second attempt of a round has to get through.
    device.Fail("CeRapiInitEx");
    const auto program = Start();
    x_.Click(x_.WaitForWindow(FORM), {70, 215});
    x_.WaitForWindow(" ");
    x_.Key("Return");
    x_.Click(x_.WaitForWindow(FORM), {try_again ? 70 : 160, 215});
    EXPECT_EQ(program->WaitForExit(), try_again ? 0 : 1) << program->Output();
    EXPECT_EQ(device.Files().contains("Programs/Veltro.lnk"), try_again);
  }
}

TEST_F(SetupProgram, SpeaksTheLanguageOfTheSystem) {
  const StandInPocketPc device;
  const auto program =
      x_.Start({folder_.Native("veltro-setup").string()}, {{"LC_ALL", "de_DE.UTF-8"}});
  x_.RequestClose(x_.WaitForWindow("Installation von Veltro auf dem Pocket PC"));
  EXPECT_EQ(program->WaitForExit(), 0) << program->Output();
}

}  // namespace
}  // namespace tarnwick
