/*
 * Builds one small map and, from it and a few files beside it, the list of fuzz targets: a seed
 * that the readers accept, and a function that feeds bytes to a reader and then uses what came
 * out. Inputs that the program opens by path go through AddFile, which puts the bytes in place of
 * the real file before the reader runs, while the others are read from memory. A seed file has to
 * exist before AddFile is called for it, so the code first lets the program write one or writes it
 * by hand. The targets share the map and its folder, so they must run one after another.
 */
#include "support/fuzz/fuzz_targets.h"

#include <chrono>
#include <cstdlib>

#include "display/address/address_finder.h"
#include "display/drawing/geometry_layer.h"
#include "display/labels/label_set.h"
#include "display/layers/route_overlay_layer.h"
#include "engine/gps/nmea_parser.h"
#include "engine/guidance/voice_prompt_file.h"
#include "engine/preferences/preferences.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "engine/routing/road_snapper.h"
#include "engine/search/candidate_list.h"
#include "engine/search/house_number_finder.h"
#include "engine/search/locators.h"
#include "engine/search/object_search.h"
#include "engine/search/search_query.h"
#include "foundation/core/code_page.h"
#include "foundation/io/input.h"
#include "foundation/locale/built_in_images.h"
#include "foundation/locale/coordinate_text.h"
#include "foundation/store/container_file.h"
#include "foundation/store/store_file.h"
#include "gui/graphics/bmp_file.h"
#include "gui/graphics/image.h"
#include "mapdb/map_file.h"
#include "mapdb/picking/feature_picker.h"
#include "mapdb/poi/file_window_stream.h"
#include "mapdb/poi/poi_category_model.h"
#include "mapdb/poi/poi_file_check.h"
#include "mapdb/style/style_sheet_file.h"
#include "support/memory_stream.h"
#include "support/nmea_line.h"

namespace tarnwick {
namespace {

constexpr int CANVAS_SIZE = 96;
// The inn of the sketch, the POI searches and some of the added POIs share this category, so that
// a search for it has something to find.
constexpr int HOTEL = 6;

MapSketch Hamlet() {
  MapSketch sketch;
  sketch.Cell("Ash", {-100, -200}, {500, 200}, sketch.Region("Shire"));
  // High runs along y = 0, and the lane leaves it at (100, 0) and joins it again at (200, 0). The
  // banned turn below names three roads of High in a row, so a route from end to end has the lane
  // as a way round.
  const DirectedRoads high = sketch.Street({{0, 0}, {100, 0}, {200, 0}, {300, 0}},
                                           {.road_class = 3, .name = "High", .number = "B 1"});
  const int lane =
      sketch.Road({{100, 0}, {150, -80}, {200, 0}}, {.name = "Lane", .left_numbers = {"1", "9"}});
  sketch.source.banned_turns = {{high[0], high[1], high[2]}};
  sketch.source.signs = {{{lane}, "B 2;Oak"}};
  sketch.source.forks = {{high[0], high[1], lane}};
  sketch.Water("Pond", MapSketch::Box({20, 20}, {80, 60}));
  sketch.Poi("Inn", HOTEL, {120, 30});
  sketch.Town("Ash", 2, {100, -20});
  return sketch;
}

// Gives the same answers for whatever category number a damaged map carries, so no POI is left out
// of the drawing because its category is unknown, and no table is indexed with the number.
struct AllCategories final : CPoiCategorySource {
  const ResourceBitmap* GetIcon(int32_t) const override { return GetDefaultPoiIcon(); }
  String GetName(int32_t) const override { return {}; }
  bool IsVisible(int32_t) const override { return true; }
  ObjectRef<CPoiStore> GetStore() const override { return nullptr; }
};

// Draws the map and its labels and then picks at the centre, so that one input passes through the
// readers of geometry, names and features. The centre should lie near something that can be
// picked.
void DrawAndPick(const ObjectRef<CMapDatabase>& map, const ObjectRef<CStyleSheet>& styles,
                 Point centre) {
  CGeometryLayer geometry;
  geometry.SetMap(&map->GetLayerDirectory(), styles);
  CLabelSet labels;
  const AllCategories categories;
  labels.SetMap(map, styles);
  for (const int zoom : {4, 5, 10, MAX_ZOOM}) {
    // The canvas and the raster are new at each zoom, so labels placed at one zoom take no room at
    // the next. The two layers outlive the loop body and are reused from zoom to zoom.
    CCanvas canvas(CANVAS_SIZE, CANVAS_SIZE);
    COccupancyRaster raster;
    raster.Resize(canvas.ClipRect());
    // The last argument alternates with the zoom: 4 and 10 pass 0, while 5 passes 1.
    const Viewport view = Viewport::CentredOn(centre, canvas.ClipRect().Centre(), zoom, zoom % 2);
    geometry.Draw(canvas, view);
    labels.SetModes(true, zoom == 5);
    labels.Draw(canvas, view, raster, &categories);
    // A pick may find nothing. Only a polyline goes on to the address finder, with the table and
    // feature number that the map itself supplied.
    const std::optional<PickedFeature> picked = CFeaturePicker().Pick(*map, *styles, centre, zoom);
    if (picked && picked->kind == LAYER_POLYLINE)
      CAddressFinder(map).FindAddress(picked->table, picked->feature, centre);
  }
}

// Fetches the candidates of four kinds and takes each to its place with the locator for that kind,
// as a user would by choosing it from the list. A search around the centre follows.
void Search(const ObjectRef<CMapDatabase>& map, Point centre) {
  CSearchQuery query;
  CCandidateList candidates(map);
  for (const int32_t kind :
       {SEARCH_ADMIN_AREA, SEARCH_WATER, SEARCH_STREET, SEARCH_POI_FIRST + HOTEL}) {
    query.Start(map, kind, 0, "");
    candidates.SetResults(query.Fetch().hits, true);
    for (int i = 0; i < candidates.GetCount(); ++i) {
      const CIntArray& objects = candidates.GetMembers(i);
      if (candidates.IsFlagged(i)) continue;
      if (kind == SEARCH_ADMIN_AREA) ReadObjectBounds(*map, objects);
      if (kind == SEARCH_WATER) LocateAreaObject(*map, objects);
      // Holds for the last kind of the list, which is SEARCH_POI_FIRST + 6.
      if (kind > SEARCH_POI_FIRST) LocatePointObject(*map, objects);
      if (kind != SEARCH_STREET) continue;
      CStreetCentreLocator::Locate(*map, objects);
      // The first street serves as the other side of each crossing, so for i = 0 a street is
      // crossed with itself.
      CCrossingFinder::Find(*map, objects, candidates.GetMembers(0));
      CHouseNumberFinder::Find(map, objects, "5");
    }
  }
  CObjectSearch nearby;
  nearby.SetMap(map);
  nearby.Run(centre, HOTEL, "");
}

// Returns null when either point finds no road or when the calculator leaves the result unset, so
// callers must test it. A route that was found is also turned into a road sheet, which reads the
// names, numbers and signs along it.
ObjectRef<CRouteResult> Route(const ObjectRef<CMapDatabase>& map, CRouteCalculator& calculator,
                              Point from, Point to) {
  const std::optional<RoadLocation> departure = SnapPointToRoad(map, from, true);
  const std::optional<RoadLocation> arrival = SnapPointToRoad(map, to, true);
  ObjectRef<CRouteResult> route;
  if (departure && arrival)
    calculator.Compute({false, *departure}, {false, *arrival}, CurrentRouteOptions(), route);
  if (route) CRoadSheetBuilder::Build(CurrentRouteOptions(), map, *route);
  return route;
}

// Reads from where the stream stands, so it yields the whole content only of a stream that nobody
// has read from yet. The length has to fit an int32_t.
Bytes ContentOf(CStream& stream) {
  Bytes bytes(stream.Size());
  stream.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
  return bytes;
}

ObjectRef<CStyleSheet> ParseStyleSheet(const Bytes& bytes) {
  CStreamReader input(MakeRef<MemoryStream>(bytes));
  return LoadStyleSheet(input);
}

Bytes BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace

// The map is the first member, so the program folder can be set to the map's folder, and both are
// ready before the steps below read or write a file.
FuzzTargets::FuzzTargets() : map_(Hamlet()) {
  AddMapTargets();
  AddUserFileTargets();
  AddSmallTargets();
}

// The seed is read during this call, not at the first run. The stored function keeps its own
// copies of the path and of `read`, and since it rewrites the file each time, changes that the
// reader made to it do not reach the next run.
void FuzzTargets::AddFile(const std::string& name, const std::string& file,
                          const std::function<void()>& read) {
  const std::filesystem::path path = map_.Folder().Native(file);
  targets_.push_back({name, ReadFileBytes(path), [=](const Bytes& bytes) {
                        WriteFileBytes(path, bytes);
                        read();
                      }});
}

void FuzzTargets::AddMapTargets() {
  const Bytes sheet = ReadFileBytes(map_.Folder().Native("map.pro"));
  // High reaches from x = 0 to 300 in pieces of 100, so these points lie on its first, second and
  // last piece. A route from start to end has to pass the banned turn, and the middle has the pond
  // and the inn close by.
  const Point start = map_.At(10, 0);
  const Point middle = map_.At(110, 0);
  const Point end = map_.At(290, 0);
  // Takes an unpacked map image through drawing, searching and routing. The style sheet is parsed
  // once and kept, because in these targets only the map varies.
  const auto use = [=, styles = ParseStyleSheet(sheet)](const ObjectRef<CStream>& image) {
    const ObjectRef<CStore> store =
        StoreOpenPacked(image, PACKED_CACHE_BLOCK_SIZE * 4, PACKED_CACHE_BLOCK_SIZE);
    // The database and the calculator are made anew for each input, so nothing cached from one map
    // can answer for the next.
    const auto map = MakeRef<CMapDatabase>();
    map->Open(store, store->GetRoot());
    DrawAndPick(map, styles, middle);
    Search(map, middle);
    CRouteCalculator calculator;
    calculator.SetMap(map);
    Route(map, calculator, start, end);
  };
  const auto unpack = [](const Bytes& bytes) {
    return OpenContainerFile(MakeRef<MemoryStream>(bytes));
  };
  // The cheap check at opening says what the opening itself finds.
  const auto check_and_unpack = [](const Bytes& bytes) {
    // The check and the opening get the same stream, one after the other, so the opening must not
    // depend on where the check left it.
    const auto stream = MakeRef<MemoryStream>(bytes);
    const ContainerCheck check = CheckContainerFile(stream);
    ObjectRef<CBlockReader> reader;
    // SOUND must give a reader. DAMAGED may end in a fatal error or in no reader. Any other result
    // must give no reader and no fatal error.
    try {
      reader = OpenContainerFile(stream);
    } catch (FatalError) {
      if (check == ContainerCheck::DAMAGED) throw;
      // The fuzzer's entry point catches a FatalError and carries on, so a disagreement has to
      // abort in order to be noticed.
      std::abort();
    }
    // Catches both directions: a file called sound that yields no reader, and a file not called
    // sound that yields one.
    if ((check == ContainerCheck::SOUND) != static_cast<bool>(reader)) std::abort();
    return reader;
  };
  const Bytes file = ReadFileBytes(map_.NativePath());
  targets_.push_back({"map", file, [=](const Bytes& bytes) { use(check_and_unpack(bytes)); }});
  // The image goes to the store directly, so a changed byte reaches the map's own structures
  // without first having to survive the unpacking.
  targets_.push_back({"unpacked-map", ContentOf(*unpack(file)),
                      [=](const Bytes& bytes) { use(MakeRef<MemoryStream>(bytes)); }});
  // Here the map stays intact and only the style sheet varies.
  targets_.push_back({"style-sheet", sheet, [=, this](const Bytes& bytes) {
                        DrawAndPick(map_.Database(), ParseStyleSheet(bytes), middle);
                      }});

  // The state file belongs to a map of this very date.
  std::filesystem::last_write_time(
      map_.NativePath(),
      std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::days(20000))));
  // Plays one session with a document: open it, use the route that came back, compute a new one
  // and close. The ends and the route are set before Close, so that the state written for the map
  // has a route in it.
  const auto open_and_route = [=, this] {
    const auto document = MakeRef<CMapDocument>();
    document->Open(map_.Path());
    if (const ObjectRef<CRouteResult> restored = document->GetRoute()) {
      CRoadSheetBuilder::Build(CurrentRouteOptions(), document->GetMapDatabase(), *restored);
    }
    CCanvas canvas(CANVAS_SIZE, CANVAS_SIZE);
    CRouteOverlayLayer(document, true).Draw(canvas, canvas.ClipRect(), {});
    if (const auto route =
            Route(document->GetMapDatabase(), document->GetRouteCalculator(), start, end)) {
      document->SetDeparture(route->departure);
      document->SetArrival(route->arrival);
      document->SetRoute(route);
    }
    document->Close();
  };
  // The first session runs on the intact map and leaves the state file behind, which AddFile then
  // reads as the seed.
  open_and_route();
  AddFile("state-file", "Test.fds", open_and_route);
}

void FuzzTargets::AddUserFileTargets() {
  const String poi_file = map_.Folder().Path("PPOIs.POI");
  // Opens the POI file, draws the icon of each POI in it, then edits categories and POIs and
  // closes it. A file that the model does not accept ends the run early.
  const auto edit_pois = [poi_file] {
    // Declared before the model, which gets its address, and therefore destroyed after it.
    uint32_t visible = 0;
    CPoiCategoryModel model({&visible}, poi_file);
    if (!model.HasFile()) return;
    CCanvas canvas(CANVAS_SIZE, CANVAS_SIZE);
    model.GetStore()->GetTree().ForEachInRect(POI_WORLD, [&](int32_t id) {
      DrawResourceImage(model.GetIcon(model.GetPoi(id).category), 0, 0, canvas);
    });
    if (model.UserCategoryCount() > 0) model.DeleteCategory(-1, nullptr);
    const int32_t own = model.AddCategory(CByteArray(GetDefaultPoiIcon()->Bytes()), "Friends");
    // Even i go to HOTEL and odd ones to the new category: i = 1 gives (70'000'000, 1) in the new
    // one, i = 8 gives (560'000'000, 64) in HOTEL. The largest x still fits an int.
    for (int i = 0; i < 9; ++i)
      model.AddPoi({{i * 70'000'000, i * i}, i % 2 ? own : HOTEL, "Somebody's long name"});
    model.DeletePoi({0, 0});
    model.CloseFile();
  };
  // Run once without an input, so that the file exists when AddFile reads its seed.
  edit_pois();
  AddFile("poi-file", "PPOIs.POI", [=, this] {
    // A backup from an earlier run would make this run depend on more than its own input.
    std::filesystem::remove(map_.Folder().Native("PPOIs.bkp"));
    // The program reads a POI file in a copy of itself first, where the fuzzer cannot follow.
    const Bytes file = ReadFileBytes(map_.Folder().Native("PPOIs.POI"));
    // The subspan needs at least a whole header. A file of exactly that size passes on an empty
    // span.
    if (file.size() >= CFileWindowStream::HEADER_SIZE) {
      UsePoiStore(CByteArray(std::span(file).subspan(CFileWindowStream::HEADER_SIZE)));
    }
    edit_pois();
  });

  // Writes prefs.bin with the present settings, which becomes the seed.
  SavePreferences();
  AddFile("preferences", "prefs.bin", [this] {
    LoadPreferences();
    GetLastMapPath();
    CRouteCalculator calculator;
    calculator.SetMap(map_.Database());
    Route(map_.Database(), calculator, map_.At(10, 0), map_.At(290, 0));
  });
}

void FuzzTargets::AddSmallTargets() {
  // Two by two pixels of one bit, with their palette.
  Bytes bitmap(70);
  // Two bytes of signature and 17 words of four bytes fill the 70 bytes. The pixels start at 14 +
  // 40 + 8 = 62, after both headers and the palette, and two rows padded to four bytes each take
  // the other 8.
  ByteWriter header(bitmap);
  header.Bytes(BytesOf("BM"));
  for (const uint32_t word :
       {70, 0, 62, 40, 2, 2, 0x10001, 0, 8, 0, 0, 2, 0, 0, 0xFFFFFF, 0x80, 0x40})
    header.U32(word);
  WriteFileBytes(map_.Folder().Native("icon.bmp"), bitmap);
  AddFile("bitmap", "icon.bmp", [this] { LoadBmpFile(map_.Folder().Path("icon.bmp")); });

  // ADPCM at 8000 Hz, 16 samples.
  WriteFileBytes(
      map_.Folder().Native("prompt.snd"),
      Bytes{1, 0, 0, 0, 0x40, 0x1F, 0, 0, 16, 0, 0, 0, 1, 35, 69, 103, 137, 171, 205, 239});
  // The result is dropped on purpose, because refusing the input is as good an outcome as
  // converting it.
  AddFile("prompt", "prompt.snd", [this] {
    std::ignore =
        VoicePromptToWav(map_.Folder().Path("prompt.snd"), map_.Folder().Path("prompt.wav"));
  });

  // Without checksums, which no mutation would get right.
  const std::string sentences =
      "$GPGGA,120000,4600.5,N,00300.25,E,1,07,1.0,10,M,,,,\r\n$GPGLL,4600.5,S,00300.25,W,120000,"
      "A\r\n"
      "$GPGSA,A,3,04,05,,09,,,,,,,,,2.5,1.3,2.1\r\n$GPGSV,2,1,05,04,40,083,46,05,17,308,,09,07,344,"
      "39,14,22,228,45\r\n"
      "$GPGSV,2,2,05,20,40,083,46\r\n$GPRMC,120000,A,4600.5,N,00300.25,E,22.4,84.4,010120,,\r\n"
      "$GPGSV,1,1,02,04,40,083,46,05,17,308,,1\r\n$GPGSV,1,1,02,04,40,083,,05,17,308,31,6\r\n"
      "$GPGSV,4,1,13,01,1,1,20,02,1,1,21,03,1,1,22,04,1,1,23\r\n"
      "$GPGSV,4,2,13,05,1,1,24,06,1,1,25,07,1,1,26,08,1,1,27\r\n"
      "$GPGSV,4,3,13,09,1,1,28,10,1,1,29,11,1,1,30,12,1,1,31\r\n"
      "$GPGSV,4,4,13,13,1,1,32,,,,,,,,,,,,\r\n$GPGSV,1,1,00,,,,,,,,,,,,,,,,\r\n";
  targets_.push_back({"nmea", BytesOf(sentences + RmcLine(3, 46, 10, 90)), [](const Bytes& bytes) {
                        // A new parser for each input keeps half a sentence at the end of one from
                        // running into the next.
                        NmeaParser parser;
                        parser.SetSatelliteParsing(true);
                        for (const uint8_t byte : bytes) parser.PutChar(byte);
                      }});

  // The seed mixes the notations: 46 degrees and 5.25 minutes with a decimal comma, then plain
  // degrees with a point and a sign. Text that does not parse ends the run, and only a parsed pair
  // is formatted and projected.
  targets_.push_back({"coordinates", BytesOf("(46°5,25'; -2.5)"), [this](const Bytes& bytes) {
                        const auto pair =
                            ParseCoordinatePair(FromUtf8(std::string(bytes.begin(), bytes.end())));
                        if (!pair) return;
                        FormatCoordinatePair(pair->longitude, pair->latitude, true);
                        map_.Projection().DegreesToMap(pair->longitude, pair->latitude);
                      }});
  map_.Projection();
}

}  // namespace tarnwick
