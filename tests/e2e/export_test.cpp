#include <gmock/gmock.h>

#include "engine/preferences/preferences.h"
#include "export/handheld_file.h"
#include "export/palm_reader.h"
#include "foundation/store/store_file.h"
#include "mapcheck/map_checker.h"
#include "mapdb/map_file.h"
#include "mapdb/roads/road_network.h"
#include "support/handheld/stand_ins.h"
#include "support/maps/driving_school.h"
#include "support/maps/open_document.h"
#include "support/program/installed_program.h"

namespace tarnwick {

namespace {

constexpr Point EXPORT_AREA_TOOL = {71, 34};
constexpr Point VIEW_CENTRE = {420, 346};

// The map is closed before the store it reads from. A failed check does not return early, so both
// are closed all the same.
int32_t SegmentsOfSoundMap(const std::string& contents) {
  const TempFolder folder;
  WriteFileText(folder.Native("map.fdp"), contents);
  const ObjectRef<CStore> store = OpenMapStore(folder.Path("map.fdp"));
  CMapDatabase map;
  map.Open(store, store->GetRoot());
  EXPECT_THAT(CheckMap(map, MapScope::CUT_OUT), testing::IsEmpty());
  const int32_t segments = map.GetRoadNetwork().SegmentArrayCount();
  map.Close();
  StoreClose(store);
  return segments;
}

// Starts the program with `home` as the user's folder, chooses the map and draws an export area.
void LaunchAndDrawAnArea(InstalledProgram& program, const TempFolder& home) {
  program.Launch({{"HOME", home.Native()}});
  ASSERT_TRUE(program.WaitForText("Maps"));
  program.Click("OK");
  ASSERT_TRUE(program.WaitForText("NO GPS"));
  program.Click(EXPORT_AREA_TOOL);
  program.display.Drag(program.window, VIEW_CENTRE, VIEW_CENTRE + Point{60, 40});
}

TEST(Export, ADrawnAreaReachesBothKindsOfHandheld) {
  const TestMap map(DrivingSchool::Sketch());
  const int32_t segments = map.Database()->GetRoadNetwork().SegmentArrayCount();
  // The temporary document is gone at the end of this statement, before the program starts with
  // the view set here.
  OpenDocument(map)->SetCenterAndZoom(map.At(800, -250), 5);
  const StandInPocketPc pocket_pc;
  const StandInPalmDesktop palm;
  const TempFolder home;
  InstalledProgram program(map.Folder());
  ASSERT_NO_FATAL_FAILURE(LaunchAndDrawAnArea(program, home));

  // A shell would split or misread a name with blanks, quotes and a semicolon; it must arrive as
  // one argument.
  const std::string name = "my \"town\"; it's";
  const auto export_and_send = [&](const std::string& keys, bool replaces = false) {
    program.Click("File");
    program.Click("Export to PDA...");
    program.display.WaitForWindow("Save As");
    program.display.Type(name);
    program.display.Key(keys);
    if (replaces) {
      ASSERT_TRUE(program.WaitForText("The destination file"));
      program.Click("Yes");
    }
    ASSERT_TRUE(program.WaitForText("(The file will be erased)"));
    // Without a file here while the question is open, an empty folder afterwards would not prove
    // that anything was erased.
    ASSERT_FALSE(std::filesystem::is_empty(home.Native()));
    program.Click("Yes");
  };
  const auto is_erased = [&] { return std::filesystem::is_empty(home.Native()); };

  ASSERT_NO_FATAL_FAILURE(export_and_send("Return"));
  ASSERT_TRUE(Eventually(is_erased));
  ASSERT_THAT(palm.Arguments(), testing::ElementsAre(home.Native(name + ".pdb").string()));
  // Written outside the home folder, which has to be empty again for the later is_erased.
  WriteFileText(map.Folder().Native("received"), palm.Received().at(name + ".pdb"));
  EXPECT_EQ(SegmentsOfSoundMap(ReadPalmDatabase(map.Folder().Native("received")).joined_records),
            segments);

  // The device has such a file already, and the question about it has a blank title.
  const std::string on_device = "My Documents/Veltro_Maps/" + name + ".fdp";
  WriteFileSet(pocket_pc.Root(), {{on_device, "old"}});
  // From the Palm's memory, one Down leads to its card and two to the Pocket PC.
  ASSERT_NO_FATAL_FAILURE(export_and_send("Tab Down Down Return"));
  program.display.WaitForWindow(" ");
  // Declines to replace: the device keeps its old file, and the export stays in the home folder.
  program.display.Key("Tab space");
  program.display.WaitForWindow(program.window.title);
  program.Click("File");
  ASSERT_TRUE(program.WaitForText("Export to PDA..."));
  EXPECT_EQ(pocket_pc.Files().at(on_device), "old");
  EXPECT_TRUE(std::filesystem::exists(home.Native(name + ".fdp")));
  // Leaves the open File menu, as export_and_send opens it itself. The point lies to the left of
  // the drawn area.
  program.Click(VIEW_CENTRE - Point{100, 0});

  // The dialog now opens on the Pocket PC's type, and the file of the last time is still there.
  ASSERT_NO_FATAL_FAILURE(export_and_send("Return", /*replaces=*/true));
  program.display.WaitForWindow(" ");
  program.display.Key("Return");
  ASSERT_TRUE(Eventually(is_erased));
  EXPECT_EQ(SegmentsOfSoundMap(pocket_pc.Files().at(on_device)), segments);

  ASSERT_TRUE(program.Exit());
  const OpenDocument saved(map);
  LoadPreferences();
  // The kind is stored relative to EXPORT_POCKET_PC, so 0 is the Pocket PC.
  EXPECT_EQ(GetPreferences().exportKind, 0);
}

TEST(Export, TheKindChosenIsKeptAlsoWhenTheDialogIsCancelled) {
  const TestMap map(DrivingSchool::Sketch());
  OpenDocument(map)->SetCenterAndZoom(map.At(800, -250), 5);
  const TempFolder home;
  InstalledProgram program(map.Folder());
  ASSERT_NO_FATAL_FAILURE(LaunchAndDrawAnArea(program, home));

  // From the Palm's main memory, where a first export starts, to its storage card.
  program.Click("File");
  program.Click("Export to PDA...");
  program.display.WaitForWindow("Save As");
  program.display.Key("Tab Down Escape");
  program.display.WaitForWindow(program.window.title);
  ASSERT_TRUE(program.Exit());
  EXPECT_TRUE(std::filesystem::is_empty(home.Native()));

  const OpenDocument saved(map);
  LoadPreferences();
  EXPECT_EQ(GetPreferences().exportKind, EXPORT_PALM_CARD - EXPORT_POCKET_PC);
}

}  // namespace

}  // namespace tarnwick
