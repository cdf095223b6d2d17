#include "export/transfer/transfer.h"

#include <gtest/gtest.h>

#include "resources/message_ids.h"
#include "support/gui/test_desktop.h"
#include "support/handheld/stand_ins.h"

namespace tarnwick {
namespace {

// Spaces, quotes and a semicolon would break the name apart if it ever went through a shell
// unquoted.
constexpr char NAME[] = "a 'b'; c.fdp";

class Transfer : public testing::Test {
 protected:
  Transfer() { WriteFileText(folder_.Native(NAME), contents_); }
  void Send(TransferResult (*send)(const String&)) {
    // Without the reset, the outcome of an earlier Send could satisfy the next check.
    result_.reset();
    ui_.Start([this, send] { result_ = send(folder_.Path(NAME)); });
  }
  void ExpectFailure(int message) {
    // Stops here if the message is missing, since there would be no OK to click.
    ASSERT_TRUE(ui_.ShowsMessage(message));
    ui_.Click("OK");
    EXPECT_EQ(result_, TransferResult::FAILED);
  }

  ScopedEnvironment no_palm_{"TARNWICK_HOTSYNC_PATH", std::nullopt};
  ScopedEnvironment no_rapi_{"TARNWICK_RAPI_LIBRARY", std::nullopt};
  // The different tail makes a copy that lost its last block visible.
  std::string contents_ = std::string(100'000, 'm') + "end";
  TempFolder folder_;
  std::optional<TransferResult> result_;
  TestDesktop ui_;
};

TEST_F(Transfer, GoesToTheChosenStorage) {
  StandInPocketPc device;
  device.AddCard("Storage Card");
  Send(SendToPocketPc);
  ui_.SaveScreenshot("storage_chooser");
  ui_.Click("Cancel");
  // Cancel in the chooser counts as declined, whereas Cancel during the copy, further down, counts
  // as a failure.
  EXPECT_EQ(result_, TransferResult::DECLINED);
  for (const char* place : {"Memory", "Storage Card"}) {
    Send(SendToPocketPc);
    ui_.Click(place);
    ui_.Click("OK");
    EXPECT_EQ(result_, TransferResult::SENT);
  }
  const std::string path = std::string("My Documents/Veltro_Maps/") + NAME;
  EXPECT_TRUE(device.Files() == FileSet({{path, contents_}, {"Storage Card/" + path, contents_}}));
}

TEST_F(Transfer, APocketPcFailureIsToldAndLeavesNoFile) {
  Send(SendToPocketPc);
  ExpectFailure(MSG_SYNC_SOFTWARE_MISSING);
  StandInPocketPc device;
  for (const char* entry : {"CeRapiInitEx", "CeGetSpecialFolderPath", "CeWriteFile"}) {
    device.Fail(entry);
    Send(SendToPocketPc);
    ExpectFailure(MSG_TRANSFER_FAILED);
    EXPECT_TRUE(device.Files().empty());
  }
  // This library loads but has none of the wanted entry points, so the failure is not reported as
  // missing software.
  const ScopedEnvironment without_entry_points("TARNWICK_RAPI_LIBRARY", "libz.so.1");
  Send(SendToPocketPc);
  ExpectFailure(MSG_TRANSFER_FAILED);
}

TEST_F(Transfer, CancelTakesThePartialCopyOffTheDevice) {
  const StandInPocketPc device;
  // The callback has to be in place before Send, because it acts while the copy is running.
  ui_.WhileBusy([&] {
    // Proves that there was a partial file to remove; otherwise the final check for no files would
    // show nothing.
    EXPECT_EQ(device.Files().size(), 1u);
    ui_.Click("Cancel");
  });
  Send(SendToPocketPc);
  ExpectFailure(MSG_TRANSFER_FAILED);
  EXPECT_TRUE(device.Files().empty());
}

TEST_F(Transfer, ThePalmToolGetsThePathAsOneArgument) {
  Send(SendToPalm);
  ExpectFailure(MSG_TRANSFER_FAILED);
  const StandInPalmDesktop palm;
  Send(SendToPalm);
  EXPECT_EQ(result_, TransferResult::SENT);
  EXPECT_EQ(palm.Arguments(), std::vector{folder_.Native(NAME).string()});

  // A tool that gives up has not taken the file.
  WriteFileText(palm.Tool(), "#!/bin/sh\nexit 1\n");
  Send(SendToPalm);
  ExpectFailure(MSG_TRANSFER_FAILED);

  // Without an execute bit the tool cannot even be started, not even by root.
  std::filesystem::permissions(palm.Tool(), std::filesystem::perms::owner_read);
  Send(SendToPalm);
  ExpectFailure(MSG_TRANSFER_FAILED);
}

}  // namespace
}  // namespace tarnwick
