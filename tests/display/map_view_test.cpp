/*
 * Drives the map panel as a user would, with mouse, keys and menus on a test desktop, over a small
 * village whose streets, pond, inn and signs have known places. Tests name points in metres, the
 * fixture turns them into desktop pixels under the current view, and the results are read from the
 * document, the POI model, the screen and the list of events heard. GPS fixes enter as text
 * through a fake serial port. The tools and the POI handler are globals, which the fixture resets
 * after a test.
 */
#include <gmock/gmock.h>

#include "display/address/address_finder.h"
#include "display/panels/map_panel.h"
#include "engine/gps/gps_receiver.h"
#include "foundation/locale/messages.h"
#include "gui/services/host_services.h"
#include "platform/window/keys.h"
#include "support/fake_serial_port.h"
#include "support/gui/test_desktop.h"
#include "support/maps/scoped_poi_model.h"
#include "support/maps/test_map.h"
#include "support/nmea_line.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {
namespace {

using testing::Contains;

constexpr int HOTEL = 6;

MapSketch Village() {
  MapSketch sketch;
  // The inner call runs first, so Albion, Midshire and Ashford are added in that order.
  const int region = sketch.Region("Midshire", sketch.Region("Albion"));
  sketch.Cell("Ashford", {-600, -600}, {900, 600}, region);
  // Runs 120 metres east and then 80 north, since y grows southwards: 200 metres in all. The
  // numbers rise on the left and fall on the right.
  const int bent = sketch.Road({{0, 0}, {120, 0}, {120, -80}}, {.name = "Bent Street",
                                                                .number = "B 1",
                                                                .left_numbers = {"1", "41"},
                                                                .right_numbers = {"102B", "2"}});
  const int mill = sketch.Road({{120, -80}, {400, -80}}, {.road_class = 3, .name = "Mill Lane"});
  // Gives the junction a way straight on, so that going from Bent Street into Mill Lane is a turn
  // to the right.
  sketch.Road({{120, -80}, {120, -200}});
  sketch.source.signs = {{{bent, mill}, "N 7;Brook|Weir"}, {{mill}, "N 7;Brook|Weir"}};
  sketch.Water("Pond", MapSketch::Box({-200, 100}, {-100, 200}));
  sketch.Poi("Old Inn", HOTEL, {250, 100});
  return sketch;
}

class MapView : public testing::Test, private CMapViewListener {
 protected:
  MapView() {
    SetMessageLanguage(LANGUAGE_ENGLISH);
    GpsSetReceiver(MakeRef<CGpsReceiver>(port));
    frame.Place(0, 0, 840, 640);
    panel.Place(frame.GetClientRect());
    // Registers the fixture as listener, so heard fills from here on.
    view.OpenMap(map.Path(), this);
    document.SetCenterAndZoom(map.At(100, 0), 3);
  }
  ~MapView() override {
    // Comes first, while the panel and the document still exist; members are destroyed after this
    // body, in reverse order of declaration.
    ui.Quit();
    GpsDestroyReceiver();
    exportAreaToolOn = departureToolOn = arrivalToolOn = false;
    AddPoiHandler = nullptr;
    SetMessageLanguage(LANGUAGE_ENGLISH);
  }

  // Valid for the current centre, zoom and rotation only, so ask again after the view has changed.
  Point Pixel(double x, double y) const {
    return view.ClientToDesktop(view.MapToScreenPoint(map.At(x, y)));
  }
  void ClickWith(bool& tool, Point pixel) {
    tool = true;
    ui.Click(pixel);
    tool = false;
  }
  // The clicks fall 8 and 10 metres beside the roads, not on them. The route is computed here
  // directly and is in the document on return.
  void PlanRoute() {
    ClickWith(departureToolOn, Pixel(10, 8));
    ClickWith(arrivalToolOn, Pixel(350, -70));
    ObjectRef<CRouteResult> route;
    document.GetRouteCalculator().Compute(document.GetDeparture(), document.GetArrival(),
                                          CurrentRouteOptions(), route);
    document.SetRoute(route);
  }
  void ReceiveFix(double x, double y) {
    const LonLat degrees = sketch.Degrees({x, y});
    GetGpsReceiver().Poll();
    port->incoming = RmcLine(degrees.lon, degrees.lat, 10, 90);
    GetGpsReceiver().Poll();
    // Lets time pass, so that the view can take up the fix.
    ui.Advance(500);
  }

  // Must come before ui: members are initialised in the order of declaration, and SDL reads this
  // variable when its video starts. The dummy driver needs no screen. In the same way, map
  // precedes the program folder that lies in it, and frame, panel, view and document build on one
  // another.
  const ScopedEnvironment no_display{"SDL_VIDEODRIVER", "dummy"};
  const MapSketch sketch = Village();
  const TestMap map{sketch};
  const ScopedProgramFolder program_folder{map.Folder()};
  ScopedPoiModel pois;
  ObjectRef<FakeSerialPort> port = MakeRef<FakeSerialPort>();
  std::vector<MapViewEvent> heard;
  TestDesktop ui;
  CWidget frame{ui.Desktop(), WIDGET_ACTIVATABLE};
  CMapPanel panel{&frame};
  CMapView& view = panel.GetMapView();
  CMapDocument& document = *view.GetDocument();

 private:
  void OnMapViewEvent(MapViewEvent event) override { heard.push_back(event); }
};

TEST_F(MapView, ADragKeepsThePointUnderThePointerAndALostCaptureEndsIt) {
  PlanRoute();
  ui.Click(Pixel(-300, -200));
  // Seven presses turn the map by 5 degrees each, and one wheel step takes the zoom from 3 to 4,
  // so the drag is tested on a rotated map.
  for (int i = 0; i < 7; ++i) ui.Key(KEY_RIGHT);
  ui.Wheel(-1);
  EXPECT_EQ(document.GetRotationDegrees(), 35);
  EXPECT_EQ(document.GetZoom(), 4);

  const Point from = Pixel(-150, -150);
  const Point to = from + Point{90, 40};
  ui.Press(from);
  ui.MoveTo(to);
  EXPECT_LE(PointDistance(Pixel(-150, -150), to), 1);
  const std::vector<Colour> dragging = ui.Pixels();
  // Another widget takes the capture, which ends the drag without a release of the button. The
  // route, left out while dragging, must return by itself; the Redraw below then changes nothing,
  // and later moves no longer shift the map.
  frame.SetCapture();
  frame.ReleaseCapture();
  const std::vector<Colour> after = ui.Pixels();
  EXPECT_NE(after, dragging) << "the route is back";
  view.Redraw();
  EXPECT_EQ(ui.Pixels(), after);
  ui.MoveTo(from);
  EXPECT_LE(PointDistance(Pixel(-150, -150), to), 1);
}

TEST_F(MapView, AClickPicksIconsBeforeFeatures) {
  pois->SetCategoryVisible(HOTEL, true);
  pois->AddPoi({pois.Position(sketch.Degrees({300, -80})), 2, "Mine"});
  // The point (303, -80) lies on Mill Lane as well as beside "Mine", and the icon wins; (253, 103)
  // is a few metres off the inn and still hits it. Bent Street must stay last, because the house
  // numbers looked up afterwards are those of the road clicked last.
  const struct {
    Metres at;
    HoverKind kind;
    const char* text;
  } cases[] = {{{-150, 150}, HOVER_WATER, "Pond"}, {{0, 150}, HOVER_PLACE_AREA, "Ashford"},
               {{253, 103}, HOVER_POI, "Old Inn"}, {{200, -80}, HOVER_ROAD, "Mill Lane"},
               {{303, -80}, HOVER_POI, "Mine"},    {{60, 1}, HOVER_ROAD, "Bent Street/B 1"}};
  for (const auto& c : cases) {
    ui.Click(Pixel(c.at.x, c.at.y));
    EXPECT_EQ(view.GetHoverInfo().kind, c.kind) << c.text;
    EXPECT_EQ(view.GetHoverInfo().text, c.text);
  }
  ui.SaveScreenshot("road-ends");
  EXPECT_GT(ui.FindText("102B").value().y0, Pixel(0, 0).y) << "right of an eastward road";
  EXPECT_LT(ui.FindText("41").value().x1, Pixel(120, -80).x) << "left of a northward one";

  ui.Click(Pixel(300, -80));
  EXPECT_LE(PointDistance(view.GetHoverInfo().mapPoint, map.At(300, -80)), 1);
  ui.RightClick(Pixel(300, -80));
  ui.Click("Suppress the POI");
  EXPECT_EQ(pois->PoiCount(), 0);
  EXPECT_EQ(view.GetHoverInfo().kind, HOVER_NONE);
}

TEST_F(MapView, TheClickedPoiOfTheUsersStaysWhileOthersComeAndGo) {
  const auto add = [&](const char* name, Metres at) {
    pois->AddPoi({pois.Position(sketch.Degrees({at.x, at.y})), 2, name});
  };
  add("Mine", {300, -80});
  add("Cave", {180, 60});
  ui.Click(Pixel(300, -80));
  ASSERT_EQ(view.GetHoverInfo().text, "Mine");
  // Remembered to show that the clicked POI keeps its index while one is added and another removed
  // behind it.
  const int32_t mine = view.GetHoverInfo().featureIndex;
  // Forgets the event of the click itself, so that what is heard from here on comes from the
  // changes to the POIs.
  heard.clear();

  add("Well", {-60, -150});
  // The menu follows the last left press, and suppresses the POI under the right one.
  ui.RightClick(Pixel(180, 60));
  ui.Click("Suppress the POI");
  EXPECT_EQ(pois->PoiCount(), 2);
  EXPECT_EQ(view.GetHoverInfo().kind, HOVER_POI);
  EXPECT_EQ(view.GetHoverInfo().featureIndex, mine);
  EXPECT_EQ(view.GetHoverInfo().text, "Mine");
  EXPECT_THAT(heard, testing::Not(Contains(MAPVIEW_HOVER_CHANGED)));

  ui.RightClick(Pixel(300, -80));
  ui.Click("Suppress the POI");
  EXPECT_EQ(pois->PoiCount(), 1);
  EXPECT_EQ(view.GetHoverInfo().kind, HOVER_NONE);
  EXPECT_THAT(heard, Contains(MAPVIEW_HOVER_CHANGED));
}

// Stops a walk after some steps, as Cancel in the progress of a suppression does.
class StopAfter : public CProgressCounter {
 public:
  explicit StopAfter(int steps) : steps_(steps) {}
  void Begin(int64_t /*total*/) override {}
  // Counts down before it compares: with 1 the first step already says stop, with 2 the second
  // does.
  bool Step() override { return --steps_ > 0; }

 private:
  int steps_;
};

TEST_F(MapView, TheClickedPoiOfTheUsersGoesWithTheSuppressionOfItsBuiltInType) {
  const auto add = [&](const char* name, Metres at, int category) {
    ASSERT_TRUE(pois->AddPoi({pois.Position(sketch.Degrees({at.x, at.y})), category, name}));
  };
  // The whole suppression, and ones cancelled after one and after two of the POIs, in the order in
  // which they were added.
  const struct {
    // A cancelled suppression keeps what it has done so far. After one step "Cave" is gone, while
    // "Mine" and "Well" remain. After two steps both POIs of type 2 are gone, yet the call still
    // returns false because it was stopped.
    int steps;  // 0: not cancelled
    bool kept;
    int left;
  } cases[] = {{0, false, 1}, {1, true, 2}, {2, false, 1}};
  for (const auto& c : cases) {
    add("Cave", {180, 60}, 2);
    add("Mine", {300, -80}, 2);
    add("Well", {-60, -150}, 5);
    ui.Click(Pixel(300, -80));
    ASSERT_EQ(view.GetHoverInfo().text, "Mine");
    heard.clear();

    StopAfter stop(c.steps);
    EXPECT_EQ(pois->DeleteCategory(2, c.steps ? &stop : nullptr), c.steps == 0);
    EXPECT_EQ(pois->PoiCount(), c.left);
    EXPECT_EQ(view.GetHoverInfo().kind, c.kept ? HOVER_POI : HOVER_NONE) << c.steps;
    EXPECT_EQ(view.GetHoverInfo().text, c.kept ? "Mine" : "");
    // The selection is dropped with one event, however many POIs go.
    EXPECT_EQ(std::ranges::count(heard, MAPVIEW_HOVER_CHANGED), c.kept ? 0 : 1);

    // Empties the model, since the next case counts its POIs from zero.
    pois->DeleteCategory(2, nullptr);
    pois->DeleteCategory(5, nullptr);
  }
}

TEST_F(MapView, ALongPressOffersToAddAPoiThere) {
  // Static, so that the handler needs no capture.
  static Point added;
  AddPoiHandler = [](Point position) { added = position; };
  ui.Press(Pixel(-50, 50));
  // Holding the button this long opens the menu before the release.
  ui.Advance(500);
  ui.Release(Pixel(-50, 50));
  EXPECT_FALSE(ui.Shows("Copy the address..."));
  ui.Click("Add a POI...");
  EXPECT_LE(PointDistance(added, pois.Position(sketch.Degrees({-50, 50}))), 150);
}

TEST_F(MapView, AddressesFollowABentStreetOnBothSides) {
  ui.Click(Pixel(60, 0));
  const HoverInfo road = view.GetHoverInfo();
  const CAddressFinder finder(document.GetMapDatabase());
  // Takes metres along the street and metres to its left. Up to 120 the street runs east and left
  // is north; beyond, it runs north and left is west. So 200 along is the point (120, -80).
  const auto number_at = [&](double along, double left) {
    const Point point = along <= 120 ? map.At(along, -left) : map.At(120 - left, 120 - along);
    return finder.FindAddress(road.tileAddress, road.featureIndex, point).houseNumber;
  };
  // Halfway, at 100 metres, the formulas give 21 on the left and 52 on the right. The tolerance
  // leaves room for rounding to a number of the side's parity.
  for (double along = 10; along < 200; along += 12) {
    const int odd = StrToInt(number_at(along, 0.5));
    const int even = StrToInt(number_at(along, -0.5));
    EXPECT_NEAR(odd, 1 + 40 * along / 200, 1.6);
    EXPECT_NEAR(even, 102 - 100 * along / 200, 1.6);
    EXPECT_TRUE(odd % 2 == 1 && even % 2 == 0) << odd << " and " << even;
  }
  EXPECT_EQ(number_at(0, -0.1), "102B");
  // Halfway from 3 to 21 is 12, which becomes 13 because the side is odd. A missing first number
  // is replaced by the last, and a street without length gives its first number, with no division
  // by zero.
  EXPECT_EQ(InterpolateHouseNumber("3", "21", 50, 100), "13");
  EXPECT_EQ(InterpolateHouseNumber("", "7", 0, 100), "7");
  EXPECT_EQ(InterpolateHouseNumber("2", "8", 0, 0), "2");
}

TEST(AddressFinder, CopesWithSidesWithoutAPlaceAndRepeatedPoints) {
  // Ashford is the third place that Village adds.
  constexpr int ASHFORD = 3;
  constexpr int UNKNOWN = 999;
  const TestMap map(Village(), {}, "Test.dtb");
  const Point west = map.At(0, 0);
  const Point east = map.At(100, 0);
  // The road is 100 metres long and the point lies beside its middle, so the left side gives 5 and
  // the right side 30. A right side without a known place leaves the city empty but keeps the
  // number, whereas a left side without one gives way to the right if that has a place. Reversing
  // the shape swaps the sides. Repeated points add no length, and a road that is one point gives
  // the first number, 20.
  const struct {
    int left_place;
    int right_place;
    CPairArray shape;
    double south;  // which is on the right
    const char* city;
    const char* number;
  } cases[] = {{ASHFORD, NO_AREA_ID, {west, east}, -1, "Ashford", "5"},
               {ASHFORD, NO_AREA_ID, {west, east}, 1, "", "30"},
               {ASHFORD, NO_AREA_ID, {east, west}, 1, "Ashford", "5"},
               {NO_AREA_ID, ASHFORD, {west, east}, -1, "Ashford", "30"},
               {NO_AREA_ID, NO_AREA_ID, {west, east}, -1, "", "5"},
               {ASHFORD, UNKNOWN, {west, east}, 1, "", "30"},
               {ASHFORD, ASHFORD, {west, west, east, east}, -1, "Ashford", "5"},
               {ASHFORD, ASHFORD, {west, west}, 1, "Ashford", "20"}};
  for (const auto& c : cases) {
    // Names the index of the case in a failure message.
    SCOPED_TRACE(&c - cases);
    const PolylineAttributes road = {.left = {"1", "9", c.left_place},
                                     .right = {"20", "40", c.right_place}};
    CPolylineTable table;
    table.Create(map.Database()->GetStore(), false,
                 TileGrid::Over(map.Projection().Square(), 1, 1));
    ASSERT_TRUE(table.AddPolyline(c.shape, road.ToRow()));
    // The address is taken before the table is closed; the finder then opens the tile from the
    // store by itself.
    const StoreAddress tile = table.Address();
    table.Close();
    const AddressParts address =
        CAddressFinder(map.Database()).FindAddress(tile, 0, map.At(50, c.south));
    EXPECT_EQ(address.places.IsEmpty() ? String() : address.places[0], c.city);
    EXPECT_EQ(address.houseNumber, c.number);
  }
}

TEST_F(MapView, TheAddressGoesToTheClipboard) {
  // The left click selects the road that the menu opened by the right click works on. The point is
  // 100 metres along and north of the street, hence number 21.
  ui.Click(Pixel(100, -2));
  ui.RightClick(Pixel(100, -2));
  ui.Click("Copy the address...");
  ui.SaveScreenshot("address");
  EXPECT_TRUE(ui.Shows("Bent Street, 21"));
  // These clicks go by position in the dialog. Before them it shows the street ahead of the
  // number; the copied text has the number first. The expression below must match the whole text,
  // not a part.
  ui.Click(*ui.Active(), {200, 30});
  ui.Click(*ui.Active(), {105, 100});
  ui.Click("Copy");
  EXPECT_THAT(ToUtf8(ClipboardGetText()),
              testing::MatchesRegex("21 Bent Street\r\nMidshire\r\n\r\n\\(46.*; 3.*\\)\r\nAlbion"));
  EXPECT_EQ(GetPreferences().addressFormat, 0);
}

TEST_F(MapView, ExportAreasAreDrawnListedAndEdited) {
  const CExportAreaList& areas = *view.GetExportAreas();
  panel.ShowExportAreas(true);
  // The corners come from whole pixels, so they may be a little off the exact place.
  const auto is_near = [&](const Rect& rect, Metres a, Metres b) {
    return PointDistance(rect.TopLeft(), map.At(a.x, a.y)) < 16 &&
           PointDistance(rect.BottomRight(), map.At(b.x, b.y)) < 16;
  };
  exportAreaToolOn = true;
  // Drawn from bottom left to top right, and stored with its corners in order all the same.
  ui.Drag(Pixel(0, 50), Pixel(200, -100));
  exportAreaToolOn = false;
  EXPECT_THAT(heard, Contains(MAPVIEW_AREA_DRAWN));
  EXPECT_TRUE(is_near(areas.GetArea(0).rect, {0, -100}, {200, 50}));
  // With the tool off, a drag on a corner resizes the area. This one passes the opposite corner
  // (0, 50), which stays fixed, so the rectangle turns over to its other side.
  ui.Drag(Pixel(200, -100), Pixel(-60, 120));
  EXPECT_TRUE(is_near(areas.GetArea(0).rect, {-60, 50}, {0, 120}));

  // Highlights the bounds of the Ashford cell, 1500 by 1200 metres, much larger than the area
  // drawn by hand.
  document.SetHighlight(RectAround(map.At(-600, -600), map.At(900, 600)), 3);
  const Rect title = ui.FindText("Export areas").value();
  // Aims at the second row of the list by its distance from the title. The double click shows that
  // area and also opens the dialog for its level.
  ui.DoubleClick({title.x0, title.y1 + 28});
  EXPECT_EQ(document.GetZoom(), 5) << "so that all of the second area shows";
  ui.SaveScreenshot("export-level");
  ui.Click("Export the polygons");
  ui.Click("Trunk roads and streets");
  ui.Click("Trunk roads only");
  ui.Click("OK");
  EXPECT_EQ(areas.GetArea(1).level, EXPORT_LEVEL_TRUNK_ONLY);
  // The dialog changes the chosen area and leaves the first one as it was.
  EXPECT_EQ(areas.GetArea(0).level, EXPORT_LEVEL_POLYGONS);

  panel.ShowExportAreas(false);
  // Hiding the list drops the current area but keeps the areas; opening a map empties them.
  EXPECT_EQ(areas.GetCurrent(), -1);
  view.OpenMap(map.Path(), nullptr);
  EXPECT_EQ(areas.Count(), 0);
  EXPECT_TRUE(ui.IsScreenUpToDate());
}

TEST_F(MapView, ALostCaptureEndsTheDrawingOfAnAreaWithoutFinishingIt) {
  const CExportAreaList& areas = *view.GetExportAreas();
  exportAreaToolOn = true;
  ui.Press(Pixel(0, 50));
  ui.MoveTo(Pixel(200, -100));
  // A copy, not a reference, so that a later change of the area would be noticed.
  const Rect drawn = areas.GetArea(0).rect;
  // Takes the capture away in the middle of the drawing. The area keeps the size it had and no
  // event is sent, and the move and release that follow belong to no press.
  frame.SetCapture();
  frame.ReleaseCapture();
  EXPECT_THAT(heard, testing::Not(Contains(MAPVIEW_AREA_DRAWN)));
  EXPECT_TRUE(ui.IsScreenUpToDate());

  ui.MoveTo(Pixel(-60, 120));
  ui.Release(Pixel(-60, 120));
  EXPECT_EQ(areas.Count(), 1);
  EXPECT_EQ(areas.GetArea(0).rect, drawn) << "the press has ended";
  EXPECT_THAT(heard, testing::Not(Contains(MAPVIEW_AREA_DRAWN)));
  // The tool is still on for the next area.
  ui.Drag(Pixel(0, 50), Pixel(100, -50));
  EXPECT_EQ(areas.Count(), 2);
  EXPECT_THAT(heard, Contains(MAPVIEW_AREA_DRAWN));
}

TEST_F(MapView, TheRoadSheetListsAndHighlightsTheRoute) {
  PlanRoute();
  EXPECT_THAT(heard, Contains(MAPVIEW_POINT_SET));
  panel.SetLayoutMode(PANES_BOTH);
  for (const char* line :
       {"Departure", "on : B 1/Bent Street", "on : Mill Lane", "N 7", "Arrival"}) {
    EXPECT_TRUE(ui.Shows(line)) << line;
  }
  // Choosing a turn in the sheet moves the map to its junction and highlights that part of the
  // route. Hiding the sheet takes the highlight away.
  ui.Click(ToUtf8(Message(MSG_TURN_RIGHT)));
  ui.SaveScreenshot("road-sheet");
  EXPECT_EQ(document.GetCenter(), map.At(120, -80));
  EXPECT_NE(document.GetRouteHighlight(), RouteHighlight());
  panel.SetLayoutMode(PANES_FIRST_ONLY);
  EXPECT_EQ(document.GetRouteHighlight(), RouteHighlight());

  // Far zoomed out, a click near the corner lands a long way from the village, so the arrival is
  // refused with a message.
  document.SetZoom(12);
  ClickWith(arrivalToolOn, {30, 30});
  EXPECT_TRUE(ui.ShowsMessage(MSG_ARRIVAL_TOO_FAR));
  ui.Click("OK");
  EXPECT_EQ(heard.back(), MAPVIEW_POINT_REFUSED);
}

TEST_F(MapView, FollowsTheGpsOnlyOnceItHasBeenInView) {
  // The call opens a message, so it is started through the desktop, and the test can go on to look
  // at it and press OK.
  ui.Start([&] { view.CentreOnGps(); });
  EXPECT_TRUE(ui.ShowsMessage(MSG_GPS_DEACTIVATED));
  ui.Click("OK");
  GetGpsReceiver().Enable(true);

  // The first fix is outside the view and changes nothing. The second is inside: the cross
  // appears, but the map stays. Having been in view, the position is then followed by the third.
  ReceiveFix(800, 0);
  EXPECT_EQ(document.GetCenter(), map.At(100, 0));
  // Taken while the position is out of view, so this picture has no cross.
  const std::vector<Colour> without_cross = ui.Pixels();
  ReceiveFix(200, 0);
  EXPECT_EQ(document.GetCenter(), map.At(100, 0));
  EXPECT_NE(ui.Pixels(), without_cross);
  ReceiveFix(400, 0);
  EXPECT_LE(PointDistance(document.GetCenter(), map.At(400, 0)), 1);

  // Moving the map away by hand stops the following, since the position is out of view again.
  // CentreOnGps brings it back on request.
  document.SetCenter(map.At(-400, 0));
  ReceiveFix(420, 0);
  EXPECT_EQ(document.GetCenter(), map.At(-400, 0));
  view.CentreOnGps();
  EXPECT_LE(PointDistance(document.GetCenter(), map.At(420, 0)), 1);
}

TEST_F(MapView, DialogCaptionsFitInEveryLanguage) {
  // Gives the list a row, without which the double click below would have nothing to open.
  view.AddExportArea(RectAround(map.At(-50, 50), map.At(50, 90)), NO_PLACE);
  panel.ShowExportAreas(true);
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    const auto look = [&](const char* name, std::initializer_list<int> messages) {
      ui.SaveScreenshot(name + std::to_string(language));
      for (const int id : messages)
        EXPECT_TRUE(ui.Shows(ToUtf8(Message(id)))) << ToUtf8(Message(id));
      // Closes the dialog unchanged, so that the next one, or the next language, starts from the
      // same state.
      ui.Click(ToUtf8(Message(MSG_CANCEL)));
    };
    ui.Click(Pixel(60, 0));
    ui.RightClick(Pixel(60, 0));
    ui.Click(ToUtf8(Message(MSG_MENU_COPY_ADDRESS)));
    look("address", {MSG_TITLE_COPY_ADDRESS, MSG_ADDRESS_STATE, MSG_ADDRESS_COUNTRY, MSG_COPY});
    // Goes by position, as the captions differ between languages.
    ui.DoubleClick({700, 30});
    look("level", {MSG_TITLE_EXPORT_LEVEL, MSG_EXPORT_POLYGONS, MSG_TRUNK_ROADS_AND_STREETS});
  }
}

}  // namespace
}  // namespace tarnwick
