/*
 * Tests the open map document: its notifications, view arithmetic and, above all, the state file
 * that carries view, points, route and search tree from one run to the next. Most tests play a run
 * on a small sketched map, end it by Close, by an abrupt save or by neither, and open the map in
 * another document to see what returns. One byte in the file tells whether it was left closed or
 * in use, and the state comes back only from a file marked closed. SearchSpy shows whether a route
 * was read back or searched again, and file gates make chosen writes fail.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/document/view_fit.h"
#include "engine/geometry/angles.h"
#include "routing/search_spy.h"
#include "support/expect_fatal.h"
#include "support/failing_file_gate.h"
#include "support/maps/driving_school.h"
#include "support/maps/open_document.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Writes down the codes as digits.
class CodeLog : public CListener {
 public:
  // Taking the log at once drops whatever adding the listener itself may have sent.
  explicit CodeLog(CListenerSet& subject) : subject_(subject) {
    subject.Add(this);
    Take();
  }
  ~CodeLog() { subject_.Remove(this); }
  // Codes are joined without a separator, so a log can be read only while the codes have one
  // digit: "245" is 2, 4 and 5.
  void OnNotify(int code, intptr_t) override { codes_ += std::to_string(code); }
  std::string Take() { return std::exchange(codes_, ""); }

 private:
  CListenerSet& subject_;
  std::string codes_;
};

class MapDocument : public testing::Test {
 protected:
  ObjectRef<CRouteResult> PlanRoute() {
    return document_.PlanRoute(map_.At(DrivingSchool::START.x, DrivingSchool::START.y),
                               map_.At(DrivingSchool::END.x, DrivingSchool::END.y));
  }
  void Open() { document_->Open(map_.Path()); }
  fs::path StatePath() const { return map_.Folder().Native("Test.fds"); }

  // The map comes before the document, which is built on it and must be destroyed first.
  TestMap map_{DrivingSchool::Sketch()};
  OpenDocument document_{map_};
};

TEST_F(MapDocument, TellsListenersExactlyWhatChanged) {
  CMapDocument& d = *document_.Get();
  const NetworkPosition place = document_.OnRoad(map_.At(50, 0));
  const ObjectRef<CRouteResult> route = PlanRoute();
  // Gives the cases a known start. They run in order, and each relies on the state that the one
  // before it left.
  d.Unselect();
  d.SetCenterAndZoom({0, 0}, 0);
  const struct {
    std::function<void()> action;
    const char* first;
    // Mostly empty, as setting the same value again is silent. SetArrival and SetHighlight report
    // every call, and a second Open first closes the map, hence 8 before 7.
    const char* repeated;
  } cases[] = {{[&] { d.SetZoom(23), d.SetZoom(-1); }, "", ""},
               {[&] { d.SetZoom(3); }, "25", ""},
               {[&] {
                  d.SetCenter({1, 2});
                },
                "24", ""},
               {[&] {
                  // A zoom level of 99 is cut to MAX_ZOOM here, which is why the next case is
                  // silent. SetZoom, by contrast, ignores levels out of range.
                  d.SetCenterAndZoom({3, 4}, 99);
                },
                "245", ""},
               {[&] { d.SetZoom(MAX_ZOOM); }, "", ""},
               {[&] { d.SetRotationDegrees(10); }, "29", ""},
               {[&] {
                  // The rotation is already 10, so only the change of centre is reported, without
                  // the 9.
                  d.SetCenterAndRotationDegrees({5, 6}, 10);
                },
                "2", ""},
               {[&] { d.SetPedestrian(true); }, "", ""},
               {[&] { d.SetShowStreetNames(false); }, "2", ""},
               {[&] { d.SetPedestrian(false); }, "2", ""},
               {[&] { d.SetDeparture(place); }, "2", ""},
               {[&] { d.SetArrival(place); }, "2", "2"},
               {[&] { d.SetRoute(route); }, "26", ""},
               {[&] {
                  d.HighlightRouteSteps({1, 0}, {1, 2});
                },
                "2", ""},
               {[&] { d.SetHighlight({}, 1); }, "3", "3"},
               {[&] { d.Unselect(); }, "26", ""},
               {[&] { d.SetRouteHighlight({}); }, "", ""},
               {[&] { d.Close(); }, "8", ""},
               {[&] { Open(); }, "7", "87"}};
  CodeLog log(d);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    c.action();
    EXPECT_EQ(log.Take(), c.first);
    c.action();
    EXPECT_EQ(log.Take(), c.repeated);
  }
}

TEST_F(MapDocument, WrapsRotationsAndMapsPixels) {
  // Readings lie above -180 and up to 180, and halves round upwards: 0.5 gives 1 and -0.5 gives 0.
  const std::pair<double, int> angles[] = {
      {270, -90}, {180, 180}, {-185, 175}, {0.5, 1}, {-0.5, 0}};
  for (const auto& [set, read] : angles) {
    document_->SetRotation(ToRadians(set));
    EXPECT_EQ(document_->GetRotationDegrees(), read) << set;
  }
  document_->SetRotation(0);
  document_->SetCenterAndZoom({1003, -1003}, 3);
  // At zoom level 3 a pixel covers 8 units, and the centre is taken down to a multiple of 8, here
  // (1000, -1008). The point lies 87 units to the right, or 10 whole pixels, and 50 + 10 is 60.
  // Going back gives the corner of the pixel: 1000 + 80 is 1080.
  EXPECT_EQ(document_->MapToScreen({1087, -1001}, {50, 40}), (Point{60, 40}));
  EXPECT_EQ(document_->ScreenToMap({60, 40}, {50, 40}), (Point{1080, -1008}));

  EXPECT_EQ(ZoomToFit({0, 0, 799, 9}, 100, 100), 3);
  // As wide as the rectangle before, but its last unit, 800, falls into pixel column 100. Columns
  // 0 to 100 are one too many for a view of 100.
  EXPECT_EQ(ZoomToFit({1, 0, 800, 9}, 100, 100), 4);
  EXPECT_EQ(ZoomToFit({0, 0, 9, 9}, 0, 0), MAX_ZOOM);
  document_->SetRotationDegrees(90);
  document_->FitToView({0, 0, 700, 10}, 1000, 100);
  // Turned by 90 degrees, the 700 units have to fit the height of 100 pixels. Level 2 would need
  // 175 pixels and level 3 needs 88.
  EXPECT_EQ(document_->GetZoom(), 3);
  EXPECT_EQ(document_->GetCenter(), (Point{350, 5}));
}

TEST_F(MapDocument, RestoresItsStateWithoutASearch) {
  const ObjectRef<CRouteResult> route = PlanRoute();
  const NetworkPosition arrival = document_->GetArrival();
  document_->SetCenterAndZoom({123, 456}, 17);
  document_->SetRotationDegrees(-40);
  document_->SelectedPlaceId() = 1;
  document_->Close();

  SearchSpy spy;
  // A second document stands for the next run of the program and has nothing but the files to go
  // by.
  CMapDocument next_run;
  next_run.Open(map_.Path());
  EXPECT_EQ(spy.TakeCount(), 0);
  ASSERT_TRUE(next_run.GetRoute());
  EXPECT_TRUE(next_run.GetRoute()->elements == route->elements);
  EXPECT_TRUE(next_run.HasDeparture() && next_run.GetArrival() == arrival);
  EXPECT_EQ(next_run.GetCenter(), (Point{123, 456}));
  EXPECT_EQ(next_run.GetZoom(), 17);
  EXPECT_EQ(next_run.GetRotationDegrees(), -40);
  EXPECT_EQ(next_run.SelectedPlaceId(), 1);

  next_run.Open(map_.Path());
  EXPECT_EQ(next_run.GetRotationDegrees(), 0) << "only the first map takes the saved rotation";
  next_run.Close();
}

TEST(MapState, AHalfGrownTreeIsContinuedAfterReopeningWithPagesEvicted) {
  const TestMap map = TestMap::Sample();
  const OpenDocument document(map);
  const Point centre = document->GetCenter();
  const Point near = centre + Point{4000, 0};
  const Point far = centre + Point{-30000, 20000};
  CurrentRouteSettings()->routeOptions = {.vehicle = VEHICLE_PEDESTRIAN,
                                          .calculationExtent = EXTENT_LIMITED};
  // Taken first, as the distance that the continued tree must reproduce later.
  const int far_distance = document.PlanRoute(far, centre)->elements[0].distance;
  document->Unselect();

  // With two pages in memory, most of the tree has to go through the file and back.
  document->GetRouteCalculator().LimitPagesInMemory(2);
  document->Open(map.Path());
  const ObjectRef<CRouteResult> route = document.PlanRoute(near, centre);
  SearchSpy spy;
  document->Open(map.Path());
  ASSERT_TRUE(document->GetRoute());
  EXPECT_TRUE(document->GetRoute()->elements == route->elements);
  EXPECT_EQ(spy.TakeCount(), 0);
  // Both routes arrive at `centre`, so the tree left by the near one can grow on to the far point.
  // That takes one search and must give the same distance as before.
  EXPECT_EQ(document.PlanRoute(far, centre)->elements[0].distance, far_distance);
  EXPECT_EQ(spy.TakeCount(), 1);
}

TEST_F(MapDocument, DropsTheStateOfAnotherMapFileOrOfARunThatDidNotEnd) {
  PlanRoute();
  document_->Close();
  // A later write time makes this another map file as far as the saved state is concerned.
  fs::last_write_time(map_.NativePath(),
                      fs::last_write_time(map_.NativePath()) + std::chrono::seconds(1));
  Open();
  EXPECT_FALSE(document_->HasArrival() || document_->GetRoute());

  PlanRoute();
  document_->Close();
  // The temporary document opens the map and goes without Close, which leaves the mark of a file
  // in use.
  CMapDocument().Open(map_.Path());
  Open();
  EXPECT_FALSE(document_->HasArrival() || document_->GetRoute());
}

TEST_F(MapDocument, AFailedWriteAtClosingLeavesTheStateFileMarkedInUse) {
  constexpr int CLEAN_FLAG_OFFSET = 24;
  // Fails the first file change of the closing, then the second, and so on, until a closing has
  // fewer changes than `step` and nothing fails.
  for (int step = 0;; ++step) {
    Open();
    PlanRoute();
    // Set up after the search, so that it counts only the changes made by Close.
    const FailingFileGate gate(step);
    document_->Close();
    ASSERT_EQ(ReadFileBytes(StatePath())[CLEAN_FLAG_OFFSET], gate.HasFailed() ? 0 : 1) << step;
    if (!gate.HasFailed()) break;
  }
}

// What an end of the program that cannot close its windows saves, as when the display is lost.
TEST_F(MapDocument, AnAbruptEndSavesTheStateAndDuringARouteSearchAllButTheRoute) {
  constexpr int CLEAN_FLAG_OFFSET = 24;
  // A clean end with a route, which an end during the next run's search must not lose.
  document_.PlanRoute(map_.At(DrivingSchool::END.x, DrivingSchool::END.y),
                      map_.At(DrivingSchool::START.x, DrivingSchool::START.y));
  document_->SetCenterAndZoom({123, 456}, 17);
  document_->Close();
  // These are static because the progress factory below is a lambda without captures.
  static CMapDocument* ending = nullptr;
  static fs::path state_path;
  static std::vector<uint8_t> left_in_search;
  struct GoOn : CProgress {
    bool SetProgress(int) override { return true; }
  };
  // The search calls this when it asks for its progress display, so the state is saved while the
  // tree is half grown.
  const auto end_in_search = [](int, const char*) -> ObjectRef<CProgress> {
    ending->SaveStateForAbruptEnd();
    left_in_search = ReadFileBytes(state_path);
    return MakeRef<GoOn>();
  };
  state_path = StatePath();
  NetworkPosition departure;
  NetworkPosition arrival;
  ObjectRef<CRouteResult> route;
  {
    CMapDocument run;
    run.Open(map_.Path());
    ASSERT_TRUE(run.GetRoute());
    const auto on_road = [&](Metres place) {
      const Point point = map_.At(place.x, place.y);
      return NetworkPosition{false, SnapPointToRoad(run.GetMapDatabase(), point, false).value()};
    };
    departure = on_road(DrivingSchool::START);
    arrival = on_road(DrivingSchool::END);
    run.SetDeparture(departure);
    run.SetArrival(arrival);
    run.SetCenterAndZoom({777, 888}, 14);
    const ProgressFactory previous = SetProgressFactory(end_in_search);
    ending = &run;
    ASSERT_TRUE(run.GetRouteCalculator().Compute(departure, arrival, CurrentRouteOptions(), route));
    SetProgressFactory(previous);
    ASSERT_FALSE(left_in_search.empty()) << "no search ran";
    EXPECT_EQ(left_in_search[CLEAN_FLAG_OFFSET], 1);
    // The search went on, and a later end saves all.
    ASSERT_TRUE(route);
    // Compute returns the route but does not select it. Without this call the later save would
    // have no route to keep.
    run.SetRoute(route);
    run.SetCenterAndZoom({321, 654}, 15);
    run.SetRotationDegrees(25);
    // Cleared so that the 25 below can come only from the abrupt save.
    GetPreferences().mapRotation = 0;
    run.SaveStateForAbruptEnd();
    EXPECT_EQ(ReadFileBytes(StatePath())[CLEAN_FLAG_OFFSET], 1);
    EXPECT_EQ(GetPreferences().mapRotation, 25);
  }
  // The first run is gone without Close, so what follows rests on the abrupt save alone.
  SearchSpy spy;
  {
    CMapDocument next_run;
    next_run.Open(map_.Path());
    EXPECT_EQ(spy.TakeCount(), 0);
    EXPECT_TRUE(next_run.GetRoute() && next_run.HasDeparture() && next_run.HasArrival());
    EXPECT_EQ(next_run.GetCenter(), (Point{321, 654}));
    EXPECT_EQ(next_run.GetZoom(), 15);
    next_run.Close();
  }

  // The program ends where the search was: view and points come back, and the route is searched
  // again rather than read from a half-grown tree.
  WriteFileBytes(StatePath(), left_in_search);
  CMapDocument after_search;
  after_search.Open(map_.Path());
  EXPECT_EQ(spy.TakeCount(), 0);
  EXPECT_FALSE(after_search.GetRoute());
  EXPECT_TRUE(after_search.HasDeparture() && after_search.GetDeparture() == departure);
  EXPECT_TRUE(after_search.HasArrival() && after_search.GetArrival() == arrival);
  EXPECT_EQ(after_search.GetCenter(), (Point{777, 888}));
  EXPECT_EQ(after_search.GetZoom(), 14);
  ObjectRef<CRouteResult> again;
  ASSERT_TRUE(
      after_search.GetRouteCalculator().Compute(departure, arrival, CurrentRouteOptions(), again));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->elements == route->elements);
  // The one search shows that no tree was taken over, while the route is still the same.
  EXPECT_EQ(spy.TakeCount(), 1);
  after_search.Close();
}

// After an abrupt end during a search, the program goes on and closes the map, but the mark of a
// file in use does not reach the disk, and the process is killed at any later step. The file marked
// closed must still hold what the abrupt end saved.
TEST_F(MapDocument, AFileMarkedClosedDuringASearchIsWrittenOnlyOnceMarkedInUseAgain) {
  constexpr int CLEAN_FLAG_OFFSET = 24;
  constexpr int KILLED = 7;
  static CMapDocument* ending = nullptr;
  struct GoOn : CProgress {
    bool SetProgress(int) override { return true; }
  };
  // Fails the first change, which marks the file in use, and ends the process at a later one.
  struct FailThenKill : CFileGate {
    explicit FailThenKill(int kill_at) : kill_at(kill_at) { OsSetFileGate(this); }
    ~FailThenKill() override { OsSetFileGate(nullptr); }
    // Change 0 is refused, the following ones pass, and change `kill_at` ends the process before
    // it is made. As `kill_at` starts at 1, the refusal always comes first.
    bool Allows(FileChange) override {
      if (step == kill_at) _exit(KILLED);
      return step++ != 0;
    }
    int kill_at;
    int step = 0;
  };
  // Each run starts from the clean end of one with the opposite route, so that it must search.
  document_.PlanRoute(map_.At(DrivingSchool::END.x, DrivingSchool::END.y),
                      map_.At(DrivingSchool::START.x, DrivingSchool::START.y));
  document_->Close();
  // Written back before each round, because the child leaves the file changed.
  const std::vector<uint8_t> clean_end = ReadFileBytes(StatePath());
  map_.Database();  // opened here once, not in each child
  // The child writes this file once Close has come through without being killed. Its presence ends
  // the loop, as all later steps have then been tried.
  const fs::path completed = map_.Folder().Native("completed");
  for (int kill_at = 1;; ++kill_at) {
    SCOPED_TRACE(kill_at);
    WriteFileBytes(StatePath(), clean_end);
    fs::remove(completed);
    // Runs in the child process of EXPECT_EXIT. Leaving through _exit skips the destructors, so
    // nothing more is written on the way out.
    const auto run = [&] {
      CMapDocument run;
      run.Open(map_.Path());
      const auto on_road = [&](Metres place) {
        const Point point = map_.At(place.x, place.y);
        return NetworkPosition{false, SnapPointToRoad(run.GetMapDatabase(), point, false).value()};
      };
      run.SetDeparture(on_road(DrivingSchool::START));
      run.SetArrival(on_road(DrivingSchool::END));
      run.SetCenterAndZoom({777, 888}, 14);
      SetProgressFactory([](int, const char*) -> ObjectRef<CProgress> {
        ending->SaveStateForAbruptEnd();
        return MakeRef<GoOn>();
      });
      ending = &run;
      ObjectRef<CRouteResult> route;
      if (!run.GetRouteCalculator().Compute(run.GetDeparture(), run.GetArrival(),
                                            CurrentRouteOptions(), route)) {
        _exit(1);
      }
      SetProgressFactory(nullptr);
      run.SetRoute(route);
      // This view and the new route must not reach the file, since the mark of a file in use was
      // refused.
      run.SetCenterAndZoom({321, 654}, 15);
      {
        FailThenKill gate(kill_at);
        run.Close();
      }
      WriteFileText(completed, "");
      _exit(0);
    };
    EXPECT_EXIT(
        run(), [](int status) { return WIFEXITED(status); }, "");
    const std::vector<uint8_t> left = ReadFileBytes(StatePath());
    ASSERT_GT(left.size(), size_t{CLEAN_FLAG_OFFSET});
    EXPECT_EQ(left[CLEAN_FLAG_OFFSET], 1);
    CMapDocument next;
    next.Open(map_.Path());
    EXPECT_FALSE(next.GetRoute());
    EXPECT_TRUE(next.HasDeparture() && next.HasArrival());
    // The view of the abrupt save, not the later (321, 654) at level 15.
    EXPECT_EQ(next.GetCenter(), (Point{777, 888}));
    EXPECT_EQ(next.GetZoom(), 14);
    next.Close();
    if (fs::exists(completed)) break;
  }
}

TEST_F(MapDocument, SurvivesAnyDamagedByteOfItsStateFile) {
  // A limited search that stops early also leaves a queue in the file.
  CurrentRouteSettings()->routeOptions.calculationExtent = EXTENT_LIMITED;
  document_.PlanRoute(map_.At(900, -433), map_.At(DrivingSchool::END.x, DrivingSchool::END.y));
  document_->Close();
  const std::vector<uint8_t> good = ReadFileBytes(StatePath());
  CurrentRouteSettings()->routeOptions.calculationExtent = EXTENT_COMPLETE;

  // One document after another, never closed, spares the wait for the disk.
  const auto open_and_route = [&](const std::vector<uint8_t>& bytes) {
    WriteFileBytes(StatePath(), bytes);
    CMapDocument document;
    document.Open(map_.Path());
    // Damage may change the zoom level, but what is read must stay within range.
    EXPECT_TRUE(document.GetZoom() >= 0 && document.GetZoom() <= MAX_ZOOM);
    const auto on_road = [&](Metres p) {
      return NetworkPosition{false, *SnapPointToRoad(map_.Database(), map_.At(p.x, p.y), false)};
    };
    ObjectRef<CRouteResult> route;
    // The first search has points of its own and must find a route whatever the file held. The
    // second uses the points read back, which may be damaged too, so it merely has to return.
    document.GetRouteCalculator().Compute(
        on_road(DrivingSchool::START), on_road(DrivingSchool::END), CurrentRouteOptions(), route);
    EXPECT_TRUE(route);
    if (document.HasDeparture() && document.HasArrival()) {
      document.GetRouteCalculator().Compute(document.GetDeparture(), document.GetArrival(),
                                            CurrentRouteOptions(), route);
    }
  };
  // The sheet is read at every opening, and the real one is large.
  WriteFileBytes(map_.Folder().Native("map.pro"), std::vector<uint8_t>(16));

  constexpr size_t PAGES_OFFSET = 8192;
  constexpr uint8_t VALUES[] = {0, 1, 2, 0x7F, 0x80, 253, 254, 255};
  for (size_t offset = PAGES_OFFSET; offset < good.size(); ++offset) {
    SCOPED_TRACE(offset);
    // The steps 0, 3 and 5 pick three different values for a byte, and neighbouring bytes get
    // other ones. Offset 8192 takes entries 0, 3 and 5: 0, 0x7F and 253.
    for (const size_t turn : {offset, offset + 3, offset + 5}) {
      std::vector<uint8_t> bytes = good;
      bytes[offset] = VALUES[turn % std::size(VALUES)];
      open_and_route(bytes);
    }
    // Every seventh offset also tries a file that ends there, the shortest having 8197 bytes.
    if (offset % 7 == 0) open_and_route({good.begin(), good.begin() + offset});
  }
}

TEST(MapState, APagedMapRoutesWithoutAStateFile) {
  const TestMap map(DrivingSchool::Sketch(), {}, "Test.DTB");
  const OpenDocument document(map);
  EXPECT_TRUE(document.PlanRoute(map.At(20, 0), map.At(400, -100)));
  document->Close();
  EXPECT_FALSE(fs::exists(map.Folder().Native("Test.fds")));

  // A map cannot be opened without its style sheet, and this counts as a lost file rather than a
  // corrupt one.
  fs::remove(map.Folder().Native("map.pro"));
  EXPECT_FATAL(document->Open(map.Path()), FATAL_FILE_MISSING);
}

}  // namespace
}  // namespace tarnwick
