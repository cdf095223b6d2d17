/*
 * Exports maps with ExportMapFile and judges the results by reopening them, drawing them and
 * comparing their bytes. Tests go through HandheldFile::Export, which takes its cut from the
 * shared areas member, writes into the out folder and points TMPDIR at a second folder, so that a
 * test can see what an export leaves in either place. The tests of cancelling and of drawing
 * meanwhile put a RacingClock in place first, then hand ui.WhileBusy a callback that acts in the
 * middle of the export.
 */
#include "export/handheld_file.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "display/drawing/geometry_layer.h"
#include "export/map_contents.h"
#include "export/palm_reader.h"
#include "foundation/io/input.h"
#include "foundation/store/container_format.h"
#include "gui/services/dialog.h"
#include "mapcheck/map_checker.h"
#include "mapdb/style/style_sheet_file.h"
#include "platform/leftovers.h"
#include "support/expect_fatal.h"
#include "support/failing_file_gate.h"
#include "support/graphics/image_file.h"
#include "support/gui/test_desktop.h"
#include "support/maps/test_map.h"
#include "support/scoped_environment.h"
#include "support/test_data.h"

namespace tarnwick {

namespace {

// Every step seems to take so long that the export dispatches messages.
class RacingClock : public CTickClock {
 public:
  // The clock is installed for the whole program and the destructor puts back nullptr, not an
  // earlier clock, so two of these must not overlap.
  RacingClock() { OsSetTickClock(this); }
  ~RacingClock() override { OsSetTickClock(nullptr); }
  uint32_t TickCount() override { return now_ += 100; }

 private:
  uint32_t now_ = 0;
};

MapSketch Village() {
  MapSketch sketch;
  sketch.Cell("Upper", {-100, -100}, {1100, 500});
  sketch.Cell("Lower", {-100, 500}, {1100, 1100});
  // Two rows fall in each cell, which meet at y = 500. For y = 300 the inn stands at (300, 310)
  // and the pond reaches from 350 to 450, still inside Upper. As y is a double, the street's name
  // is "Row 300.000000".
  for (const double y : {0, 300, 600, 900}) {
    sketch.Street({{0, y}, {500, y}, {1000, y}},
                  {.road_class = 1, .name = "Row " + std::to_string(y)});
    sketch.Poi("Inn", 3, {y, y + 10});
    sketch.Water("Pond", MapSketch::Box({100, y + 50}, {200, y + 150}));
  }
  return sketch;
}

ObjectRef<CStyleSheet> StylesOf(const TestMap& map) {
  return LoadStyleSheet(*CStreamReader::FromPath(map.Folder().Path(STYLE_SHEET_FILE_NAME)));
}

class HandheldFile : public testing::Test {
 protected:
  ExportResult Export(const TestMap& map, const std::string& name, HandheldExportKind kind) {
    // TMPDIR is redirected only for the length of this call, which is why the temporaries folder
    // can be checked for leftovers afterwards.
    const ScopedEnvironment temporary("TMPDIR", temporaries.Native().string());
    return ExportMapFile(*map.Database(), areas, out.Path(name), kind);
  }

  static CCanvas Draw(const TestMap& source, CMapDatabase& map, Point centre, int zoom) {
    CGeometryLayer geometry;
    // The features come from map but the styles from source, so two drawings with the same source,
    // centre and zoom can differ only through what the maps hold.
    geometry.SetMap(&map.GetLayerDirectory(), StylesOf(source));
    CCanvas canvas(64, 64);
    canvas.ClearWhite();
    geometry.Draw(canvas, Viewport::CentredOn(centre, {32, 32}, zoom, 0));
    return canvas;
  }

  // Blocks that the file marks as zlib's, by the bits that follow its header.
  int ZlibBlocks(const std::string& name) const {
    const std::vector<uint8_t> bytes = ReadFileBytes(out.Native(name));
    const auto header = DecodeStored<BlockContainerHeader>(bytes.data());
    int count = 0;
    for (int block = 0; block < header.BlockCount(); ++block) {
      // One bit per block follows the header, lowest bit first: block 10 is bit 2 of the second
      // byte. The shift is done before the mask, and the comparison adds 1 or 0 to the count.
      count +=
          (bytes[STORED_SIZE_OF<BlockContainerHeader> + block / 8] >> block % 8 & 1) == BLOCK_ZLIB;
    }
    return count;
  }

  static Rect ExportedAround(Point centre) { return RectAround(centre, centre).Grown(3000); }

  // The area around the default centre at one level, exported in every kind.
  void ExpectAllKindsHoldTheSameSoundMap(const TestMap& source, int32_t level,
                                         bool trunk_roads_in_view) {
    const Point centre = source.Database()->GetDefaultCentre();
    areas = {{ExportedAround(centre), NO_PLACE, level}};
    ASSERT_EQ(Export(source, "pocket.fdp", EXPORT_POCKET_PC), ExportResult::WRITTEN);
    ASSERT_EQ(Export(source, "card.fdp", EXPORT_PALM_CARD), ExportResult::WRITTEN);
    // A name too long for the database is cut, and keeps its terminator.
    ASSERT_EQ(Export(source, "saint-emilien-and-surroundings.pdb", EXPORT_PALM_MEMORY),
              ExportResult::WRITTEN);
    EXPECT_TRUE(std::filesystem::is_empty(temporaries.Native()));

    const PalmContents palm = ReadPalmDatabase(out.Native("saint-emilien-and-surroundings.pdb"));
    // The file name has 34 characters. A Palm database name has room for 32 bytes with its
    // terminator, so 31 characters remain, up to and including the dot.
    EXPECT_THAT(palm.summary, testing::StartsWith("SAINT-EMILIEN-AND-SURROUNDINGS.,DATA,QLTX,"));
    // The records joined together must equal the card file byte for byte. What the loop below
    // finds out about card.fdp therefore holds for the database too, which is not opened there.
    EXPECT_TRUE(palm.joined_records == ReadFileText(out.Native("card.fdp")));
    EXPECT_EQ(ZlibBlocks("card.fdp"), 0);
    EXPECT_GT(ZlibBlocks("pocket.fdp"), 0);
    for (const char* name : {"pocket.fdp", "card.fdp"}) {
      const OpenedMap map(out.Path(name));
      EXPECT_THAT(CheckMap(*map, MapScope::CUT_OUT), testing::IsEmpty());
      const CCanvas overview = Draw(source, *map, centre, 9);
      // Not every map has a trunk road in view there, nor anything else that the level keeps.
      if (!(level & EXPORT_LEVEL_TRUNK_ONLY) || trunk_roads_in_view) {
        // If every pixel matched the corner, the picture would be blank; one that differs is
        // enough.
        EXPECT_LT(CountPixels(overview, overview.GetPixel(0, 0)), 64 * 64);
      }
      // Only the level with polygons and without the trunk road limit is expected to look just
      // like the source at zoom 5, so the others stop here.
      if (level != EXPORT_LEVEL_POLYGONS) continue;
      EXPECT_TRUE(
          SamePixels(Draw(source, *map, centre, 5), Draw(source, *source.Database(), centre, 5)));
      EXPECT_LT(CountPixels(Draw(source, *map, centre, 11), RGB565_WHITE), 64 * 64);
    }
  }

  TestDesktop ui;
  TempFolder out;
  TempFolder temporaries;
  // A test that sets no areas exports with an empty rectangle and place 0, not NO_PLACE. The paged
  // store test relies on this taking in as many features as the whole village has.
  std::vector<CExportArea> areas = {{{}, 0, EXPORT_LEVEL_POLYGONS}};
};

class HandheldLevel : public HandheldFile, public testing::WithParamInterface<int32_t> {};

TEST_P(HandheldLevel, OfTheSampleIsTheSameInAllKinds) {
  ExpectAllKindsHoldTheSameSoundMap(TestMap::Sample(), GetParam(), /*trunk_roads_in_view=*/true);
}

INSTANTIATE_TEST_SUITE_P(Levels, HandheldLevel,
                         testing::Values(0, EXPORT_LEVEL_POLYGONS, EXPORT_LEVEL_TRUNK_ONLY,
                                         EXPORT_LEVEL_TRUNK_ONLY | EXPORT_LEVEL_POLYGONS));

class RealMapHandheld : public HandheldFile, public testing::WithParamInterface<std::string> {};

TEST_P(RealMapHandheld, IsTheSameInAllKindsAtEveryLevel) {
  const TestMap map = TestMap::Real(GetParam());
  // The smallest map has no trunk road, and the countryside's lie outside the area.
  const Rect area = ExportedAround(map.Database()->GetDefaultCentre());
  // A road counts by its points alone. One that crosses the area without a point inside leaves
  // this false, which merely drops the pixel check at the trunk road levels.
  const bool trunk_roads_in_view = std::ranges::any_of(map.Source().roads, [&](const auto& road) {
    return IsTrunkRoad(road) && std::ranges::any_of(road.points, [&](LonLat at) {
             return PointInRect(map.At(at), area);
           });
  });
  for (const int32_t level : {0, EXPORT_LEVEL_POLYGONS, EXPORT_LEVEL_TRUNK_ONLY,
                              EXPORT_LEVEL_TRUNK_ONLY | EXPORT_LEVEL_POLYGONS}) {
    SCOPED_TRACE(level);
    ExpectAllKindsHoldTheSameSoundMap(map, level, trunk_roads_in_view);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, RealMapHandheld,
                         testing::ValuesIn(TestDataNames("maps", ".geojson")), TestDataParamName);
// Without the test data there are no maps to take.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RealMapHandheld);

TEST_F(HandheldFile, TheUnpackedKindReplacesAFileWithAPagedStore) {
  const TestMap village(Village());
  WriteFileText(out.Native("cut.dtb"), "old");
  ASSERT_EQ(Export(village, "cut.dtb", EXPORT_PAGED_STORE), ExportResult::WRITTEN);
  EXPECT_EQ(ReadAllFeatures(*OpenedMap(out.Path("cut.dtb"))).size(),
            ReadAllFeatures(*village.Database()).size());
}

TEST_F(HandheldFile, CancelInAnyPhaseLeavesEverythingAsItWas) {
  const TestMap village(Village(), {.largest_tile_level = 12});
  areas = {{RectAround(village.At(0, 0), village.At(1000, 1000))}, {{}, 0}};
  WriteFileText(out.Native("old.pdb"), "old");
  CDialog frame;
  frame.CentreInWorkArea(100, 100);
  frame.Show();
  const RacingClock clock;
  for (int phase = 1; phase <= 12; ++phase) {
    const std::string title = "In progress (" + std::to_string(phase) + "/12)";
    SCOPED_TRACE(title);
    std::string last_title;
    ui.WhileBusy([&] {
      EXPECT_FALSE(frame.IsEnabled());
      // Each call overwrites last_title, so after the export it holds the title seen last. Its
      // equality with title below shows both that the phase was reached and that no later one
      // began after Cancel.
      last_title = ui.Active()->GetCaption().CStr();
      if (last_title == title) ui.Click("Cancel");
    });
    EXPECT_EQ(Export(village, "old.pdb", EXPORT_PALM_MEMORY), ExportResult::CANCELLED);
    EXPECT_EQ(last_title, title);
    EXPECT_EQ(ReadFileText(out.Native("old.pdb")), "old");
    // The single entry is old.pdb itself, so no half-written file lies beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.Native()), {}), 1);
    EXPECT_TRUE(std::filesystem::is_empty(temporaries.Native()));
    EXPECT_TRUE(frame.IsEnabled());
    EXPECT_EQ(ui.Active(), &frame);
  }
  // The callback holds a reference to last_title, which is gone once the loop has ended, so it
  // must be removed before anything else is busy.
  ui.WhileBusy(nullptr);
}

TEST_F(HandheldFile, DrawingTheMapMeanwhileChangesNoByte) {
  const TestMap village(Village(), {.largest_tile_level = 12});
  ASSERT_EQ(Export(village, "quiet.fdp", EXPORT_POCKET_PC), ExportResult::WRITTEN);
  // The clock starts only after quiet.fdp is written, so that file is made without the racing
  // ticks and serves as the reference.
  const RacingClock clock;
  CGeometryLayer geometry;
  geometry.SetMap(&village.Database()->GetLayerDirectory(), StylesOf(village));
  CCanvas canvas(16, 16);
  int drawings = 0;
  ui.WhileBusy([&] {
    geometry.Draw(canvas, Viewport::CentredOn(village.At(500, 300), {8, 8}, 5, 0));
    ++drawings;
  });
  ASSERT_EQ(Export(village, "busy.fdp", EXPORT_POCKET_PC), ExportResult::WRITTEN);
  ui.WhileBusy(nullptr);
  // Without many drawings during the export, equal bytes would prove nothing.
  EXPECT_GT(drawings, 100);
  EXPECT_TRUE(ReadFileBytes(out.Native("busy.fdp")) == ReadFileBytes(out.Native("quiet.fdp")));
}

TEST_F(HandheldFile, AFullDiskAtAnyStageKeepsTheOldFileAndLeavesNoOther) {
  const TestMap village(Village());
  const auto export_failing_at = [&](int step) {
    WriteFileText(out.Native("old.pdb"), "old");
    // A refused deletion in an export that went on leaves its file; that is not counted here.
    for (const auto& file : std::filesystem::directory_iterator(temporaries.Native())) {
      std::filesystem::remove(file);
    }
    return RunIsolated([&] {
      // What the programs' own hooks do first.
      SetFatalErrorHook([](FatalError) { OsDeleteLeftovers(); });
      const FailingFileGate gate(step);
      // A failure that is merely returned is raised as a fatal error, so both ways of failing
      // reach the caller as Outcome::FATAL.
      if (Export(village, "old.pdb", EXPORT_PALM_MEMORY) != ExportResult::WRITTEN) {
        RaiseFatalError(FATAL_FILE_ERROR);
      }
    });
  };
  ASSERT_EQ(Export(village, "whole.pdb", EXPORT_PALM_MEMORY), ExportResult::WRITTEN);
  const std::string whole = ReadPalmDatabase(out.Native("whole.pdb")).joined_records;

  int failures = 0;
  // The stride grows with the step, giving 0, 1, 2, 3, 4, 6, 8, 11, 14, 18 and so on: early steps
  // are tried one by one, later ones about a quarter further on each time.
  for (int step = 0; step < 5000; step += 1 + step / 4) {
    SCOPED_TRACE(step);
    const Outcome outcome = export_failing_at(step);
    if (outcome == Outcome::FINISHED) {
      EXPECT_TRUE(ReadPalmDatabase(out.Native("old.pdb")).joined_records == whole);
      continue;
    }
    EXPECT_EQ(outcome, Outcome::FATAL);
    EXPECT_EQ(ReadFileText(out.Native("old.pdb")), "old");
    EXPECT_TRUE(std::filesystem::is_empty(temporaries.Native()));
    // The two entries are old.pdb and whole.pdb, the reference written before the loop.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.Native()), {}), 2);
    ++failures;
  }
  EXPECT_GT(failures, 5);
}

TEST_F(HandheldFile, AnUnknownKindOrAMissingFolderIsAFailure) {
  const TestMap village(Village());
  EXPECT_EQ(Export(village, "a.fdp", static_cast<HandheldExportKind>(1)), ExportResult::FAILED);
  EXPECT_EQ(Export(village, "none/a.fdp", EXPORT_POCKET_PC), ExportResult::FAILED);
  EXPECT_TRUE(std::filesystem::is_empty(out.Native()));
}

}  // namespace

}  // namespace tarnwick
