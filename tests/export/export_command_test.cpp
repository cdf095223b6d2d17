/*
 * Drives ExportAndOfferToSend through the dialogs that a user would meet and checks which files
 * stay on disk afterwards. Export starts the command with ui.Start, and the test then answers each
 * message box by clicking its buttons. A modal depth of zero shows that the command has left its
 * last dialog.
 */
#include "export/export_command.h"

#include <gtest/gtest.h>

#include "engine/preferences/preferences.h"
#include "foundation/locale/messages.h"
#include "gui/services/dialog.h"
#include "support/gui/test_desktop.h"
#include "support/handheld/stand_ins.h"
#include "support/maps/scoped_poi_model.h"
#include "support/maps/test_map.h"
#include "support/scoped_environment.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {

namespace {

MapSketch OneRoad() {
  MapSketch sketch;
  sketch.Road({{0, 0}, {300, 0}});
  return sketch;
}

class ExportCommand : public testing::Test {
 protected:
  ExportCommand() {
    view.Place(0, 0, 200, 200);
    view.OpenMap(map.Path(), nullptr);
    view.GetExportAreas()->Add(RectAround(map.At(0, 0), map.At(10, 10)), NO_PLACE);
  }
  ~ExportCommand() override {
    // GetPreferences hands out shared state, so it goes back to its defaults here; otherwise one
    // test's choices could carry over into the next.
    view.CloseMap();
    GetPreferences() = {};
  }

  void Export(const String& path, HandheldExportKind kind) {
    // The path and kind are captured by value because the command can still be waiting in a dialog
    // when Export has returned.
    ui.Start([this, path, kind] { ExportAndOfferToSend(view, path, kind); });
  }

  // Members are destroyed in reverse order, so the view goes before the frame it points to, and
  // the map goes last.
  TestMap map{OneRoad(), {}, "Test.fdp"};
  ScopedProgramFolder program_folder{map.Folder()};
  ScopedPoiModel pois;
  TestDesktop ui;
  CDialog frame;
  CMapView view{&frame};
  TempFolder out;
};

TEST_F(ExportCommand, TheFileStaysUnlessItIsHandedOver) {
  const ScopedEnvironment no_library("TARNWICK_RAPI_LIBRARY", std::nullopt);
  const ScopedEnvironment no_palm_desktop("TARNWICK_HOTSYNC_PATH", std::nullopt);
  Export(out.Path("kept.fdp"), EXPORT_POCKET_PC);
  ASSERT_TRUE(ui.ShowsMessage(MSG_CONFIRM_SYNCHRONISE));
  ui.Click("No");
  EXPECT_EQ(ui.ModalDepth(), 0);
  EXPECT_TRUE(std::filesystem::exists(out.Native("kept.fdp")));

  for (const auto& [kind, message] : {std::pair{EXPORT_POCKET_PC, MSG_SYNC_SOFTWARE_MISSING},
                                      {EXPORT_PALM_CARD, MSG_TRANSFER_FAILED}}) {
    Export(out.Path("unsent.fdp"), kind);
    ui.Click("Yes");
    ASSERT_TRUE(ui.ShowsMessage(message));
    ui.Click("OK");
    // remove returns true only if the file was there, so this checks that it was kept and also
    // clears the way for the next kind, which would otherwise be asked about replacing it.
    EXPECT_TRUE(std::filesystem::remove(out.Native("unsent.fdp")));
  }
}

TEST_F(ExportCommand, DecliningKeepsTheFileAndSendingDeletesIt) {
  StandInPocketPc device;
  device.AddCard("Card");
  // The order matters: the first round ends in Cancel and leaves town.fdp, so the second has one
  // question more to answer.
  for (const bool send : {false, true}) {
    Export(out.Path("town.fdp"), EXPORT_POCKET_PC);
    if (send) ui.Click("Yes");  // to replacing the file that was kept
    ui.Click("Yes");
    ui.Click(send ? "OK" : "Cancel");
    EXPECT_EQ(ui.ModalDepth(), 0);
    EXPECT_EQ(std::filesystem::exists(out.Native("town.fdp")), !send);
    EXPECT_EQ(device.Files().contains("My Documents/Veltro_Maps/town.fdp"), send);
  }
}

TEST_F(ExportCommand, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  WriteFileText(out.Native("old.fdp"), "old");
  for (const bool replace : {false, true}) {
    Export(out.Path("old.fdp"), EXPORT_POCKET_PC);
    ASSERT_TRUE(ui.ShowsMessage(MSG_CONFIRM_REPLACE_FILE));
    ui.Click(replace ? "Yes" : "No");
    if (replace) {
      ASSERT_TRUE(ui.ShowsMessage(MSG_CONFIRM_SYNCHRONISE));
      ui.Click("No");
    }
    EXPECT_EQ(ui.ModalDepth(), 0);
    EXPECT_EQ(ReadFileText(out.Native("old.fdp")) == "old", !replace);
  }
}

TEST_F(ExportCommand, RefusesToReplaceTheOpenMap) {
  const std::vector<uint8_t> before = ReadFileBytes(map.NativePath());
  Export(map.Path(), EXPORT_POCKET_PC);
  ASSERT_TRUE(ui.ShowsMessage(MSG_FOLDER_INACCESSIBLE));
  ui.Click("OK");
  EXPECT_EQ(ui.ModalDepth(), 0);
  EXPECT_TRUE(ReadFileBytes(map.NativePath()) == before);
}

}  // namespace

}  // namespace tarnwick
