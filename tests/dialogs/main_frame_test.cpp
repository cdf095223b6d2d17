// The whole application on the test desktop.
#include <gtest/gtest.h>

#include "foundation/io/file_stream.h"
#include "foundation/locale/coordinate_text.h"
#include "gui/services/host_services.h"
#include "shell/frame/menu_command.h"
#include "support/maps/damaged_maps.h"
#include "support/maps/test_map.h"
#include "support/nmea_line.h"
#include "support/printers.h"
#include "support/program/test_application.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// A menu and its commands are named by the ids of their messages, not by their words, so the same
// call of app.Choose serves whatever language is set.
constexpr int FILE_MENU = MSG_MENU_FILE;
constexpr int EDIT_MENU = MSG_MENU_EDIT;
constexpr int DISPLAY_MENU = MSG_MENU_DISPLAY;

// Places are in metres from the origin, with y growing southwards: the cell called north covers y
// from -600 to 0. The two cells share the edge y = 0 and together span x from -600 to 900, so the
// middle of their region is (150, 0), which a later test relies on.
MapSketch BorderTowns(LonLat origin = {3, 46}) {
  MapSketch sketch(origin);
  const int region = sketch.Region("Midshire");
  const int north = sketch.Cell("Ashford", {-600, -600}, {900, 0}, region);
  const int south = sketch.Cell("Brook", {-600, 0}, {900, 600}, region);
  // The street runs exactly along the shared edge, so it has one place on each side. With both
  // given, its information names Ashford and Brook.
  sketch.Road({{0, 0}, {200, 0}},
              {.name = "Border Street", .number = "B 1", .place = north, .right_place = south});
  sketch.Road({{200, 0}, {200, -150}}, {.name = "Mill Lane"});
  sketch.Water("Pond", MapSketch::Box({-150, 50}, {-50, 150}));
  return sketch;
}

std::string Text(int message) { return ToUtf8(Message(message)); }

// A running program with its one map open and only the main frame on the desktop. The tests act
// through the buttons, menus and pixels that a user has, and read the result from the document,
// the view and the screen.
class MainFrame : public testing::Test {
 protected:
  // No last map is remembered yet, so the start asks for one, and OK takes the only map of the
  // folder. The view is then set, because the pixels clicked by the tests must lie within it.
  explicit MainFrame(LonLat origin = {3, 46}) : sketch(BorderTowns(origin)) {
    app.Launch();
    ui.Click("OK");
    ResetView();
  }

  void ResetView() { app.Document().SetCenterAndZoom(map.At(50, 0), 3); }
  // The result holds for the centre, zoom and rotation of the moment. Work it out again after
  // anything that moves the map.
  Point Pixel(double x, double y) const {
    return app.View().ClientToDesktop(app.View().MapToScreenPoint(map.At(x, y)));
  }
  const CImageButton& Button(auto id) const { return app.Frame().GetToolbar().Button(id); }
  void Press(auto id) { ui.Click(Button(id)); }
  // The map has ten units to the metre, so the usual 2 metres allow a distance of 20 units.
  bool IsCentredOn(double x, double y, int metres = 2) const {
    return PointDistance(app.Document().GetCenter(), map.At(x, y)) <= 10 * metres;
  }
  // Both clicks miss their road by 3 metres and are drawn onto it: (20, 3) becomes (20, 0) and
  // (203, -100) becomes (200, -100). Both tools must be off on entry, as a press on one that is on
  // would switch it off.
  void ClickARoute() {
    Press(TOGGLE_DEPARTURE_TOOL);
    ui.Click(Pixel(20, 3));
    Press(TOGGLE_ARRIVAL_TOOL);
    ui.Click(Pixel(203, -100));
  }
  // The view is reset first because an earlier centring may have moved the place out of sight. The
  // click selects what lies there, which the button needs before it can be used.
  void Inform(double x, double y) {
    ResetView();
    ui.Click(Pixel(x, y));
    Press(ACTION_INFORMATION);
  }
  // Looks only in the window on top, so the same words in the frame or on the map behind do not
  // count. A window must be open.
  bool DialogShows(std::string_view text) const { return ui.Shows(*ui.Active(), text); }

  // The order of these members matters: the map is written from the sketch, the program runs in
  // the map's folder, and the desktop belongs to the program. They are destroyed in the reverse
  // order.
  const MapSketch sketch;
  const TestMap map{sketch};
  TestApplication app{map.Folder()};
  TestDesktop& ui = app.ui;
};

// A fresh frame has neither route points nor a route, and its receiver is off. Selecting a path
// lacks both ends here and reports the departure first. Each message is closed before the next
// command, which it would otherwise block.
TEST_F(MainFrame, CommandsThatLackSomethingSayWhat) {
  const struct {
    int menu, command, message;
  } cases[] = {{DISPLAY_MENU, MENU_CMD_CENTER_DEPARTURE, MSG_NO_DEPARTURE},
               {DISPLAY_MENU, MENU_CMD_CENTER_ARRIVAL, MSG_NO_ARRIVAL},
               {DISPLAY_MENU, MENU_CMD_CENTER_PATH, MSG_NO_PATH_SELECTED},
               {DISPLAY_MENU, MENU_CMD_CENTER_GPS, MSG_GPS_DEACTIVATED},
               {DISPLAY_MENU, MENU_CMD_NAVIGATION_DEMO, MSG_NO_PATH_SELECTED},
               {EDIT_MENU, MENU_CMD_SELECT_PATH, MSG_NO_DEPARTURE}};
  for (const auto& c : cases) {
    app.Choose(c.menu, c.command);
    EXPECT_TRUE(ui.ShowsMessage(c.message)) << Text(c.command);
    ui.Click("OK");
  }
}

// The main frame counts as one level of modality and a dialog as the second, so a depth of 2 shows
// that the command did open something.
TEST_F(MainFrame, TheCloseBoxEndsEachDialogAndThenTheProgram) {
  const std::pair<int, int> commands[] = {{FILE_MENU, MENU_CMD_OPEN},
                                          {FILE_MENU, MENU_CMD_PARAMETERS},
                                          {FILE_MENU, MENU_CMD_GPS_PARAMETERS},
                                          {FILE_MENU, MENU_CMD_LANGUAGE},
                                          {EDIT_MENU, MENU_CMD_SELECT_DEPARTURE},
                                          {EDIT_MENU, MENU_CMD_SELECT_ARRIVAL},
                                          {EDIT_MENU, MENU_CMD_SELECT_EXPORT_AREA},
                                          {EDIT_MENU, MENU_CMD_POI_TYPES},
                                          {DISPLAY_MENU, MENU_CMD_CENTER_PLACE},
                                          {DISPLAY_MENU, MENU_CMD_NAVIGATION},
                                          {DISPLAY_MENU, MENU_CMD_CHANGE_ZOOM},
                                          {MSG_MENU_HELP, MENU_CMD_ABOUT}};
  for (const auto& [menu, command] : commands) {
    SCOPED_TRACE(Text(command));
    app.Choose(menu, command);
    EXPECT_EQ(ui.ModalDepth(), 2);
    ui.CloseWindow();
    // An assertion that stops the test, since a dialog left open would take the commands and
    // closings meant for what follows.
    ASSERT_EQ(ui.ModalDepth(), 1);
    EXPECT_TRUE(app.View().HasFocus());
    EXPECT_TRUE(ui.IsScreenUpToDate());
  }
  ui.CloseWindow();
  EXPECT_FALSE(app.IsRunning());
}

TEST_F(MainFrame, TheRouteToolsExcludeEachOtherAndTwoClicksGiveARoute) {
  Press(TOGGLE_ARRIVAL_TOOL);
  Press(TOGGLE_DEPARTURE_TOOL);
  EXPECT_TRUE(departureToolOn && !arrivalToolOn && !Button(TOGGLE_ARRIVAL_TOOL).IsToggled());
  // Switches the tool off again, because ClickARoute begins by pressing the same button and would
  // otherwise turn it off instead of on.
  Press(TOGGLE_DEPARTURE_TOOL);
  ClickARoute();
  ASSERT_TRUE(app.Document().GetRoute());
  EXPECT_FALSE(arrivalToolOn || Button(TOGGLE_ARRIVAL_TOOL).IsToggled());

  app.Choose(DISPLAY_MENU, MENU_CMD_CENTER_DEPARTURE);
  EXPECT_TRUE(IsCentredOn(20, 0));
  app.Choose(DISPLAY_MENU, MENU_CMD_CENTER_ARRIVAL);
  EXPECT_TRUE(IsCentredOn(200, -100));
  app.Choose(DISPLAY_MENU, MENU_CMD_ROAD_SHEET);
  // From (20, 0) it is 180 m along Border Street to the crossing at (200, 0), then 100 m up Mill
  // Lane: 280 m in all.
  EXPECT_TRUE(Button(TOGGLE_ROAD_SHEET).IsToggled() && ui.Shows("Distance covered : 280 m"));
  ui.SaveScreenshot("frame-route");
  Press(TOGGLE_ROAD_SHEET);
  EXPECT_EQ(GetPreferences().mapPanelLayout, PANES_FIRST_ONLY);

  app.Choose(DISPLAY_MENU, MENU_CMD_NAVIGATION_DEMO);
  ui.Advance(2000);
  ui.CloseWindow();
  // Read only after the demo has closed, so the check of the wheel does not depend on the zoom
  // that the demo leaves behind.
  const int zoom = app.Document().GetZoom();
  ui.Wheel(-1);
  EXPECT_EQ(app.Document().GetZoom(), zoom + 1);
  app.Choose(EDIT_MENU, MENU_CMD_UNSELECT);
  EXPECT_FALSE(app.Document().GetRoute());
}

// One bar serves both quantities. The arrow keys change the document and the bar must follow; a
// click on the bar changes the document in turn.
TEST_F(MainFrame, TheIndicatorFollowsAndSetsZoomOrRotation) {
  auto& bar = *ui.ChildAt<CZoomBar>(app.Frame(), {5, 60});
  ui.Key(KEY_DOWN);
  EXPECT_EQ(bar.GetValue(), 4);
  ui.Click(bar, {270, 14});
  EXPECT_EQ(app.Document().GetZoom(), 3);

  Press(TOGGLE_ROTATION_INDICATOR);
  EXPECT_FALSE(Button(TOGGLE_ZOOM_INDICATOR).IsToggled());
  ui.Key(KEY_RIGHT);
  ui.Key(KEY_DOWN);
  // The right arrow key has turned the map by 5 degrees and the click adds 1, giving 6. The down
  // key between them must not disturb the rotation that the bar shows.
  ui.Click(bar, {270, 14});
  EXPECT_EQ(app.Document().GetRotationDegrees(), 6);

  const int height = app.View().GetHeight();
  // This click closes the bar, and the view gains its 28 pixels. The key then turns the map from 6
  // to 11 degrees while the bar is hidden, so the bar must fetch the value when it comes back.
  ui.Click(bar, {300, 14});
  ui.Key(KEY_RIGHT);
  EXPECT_FALSE(bar.IsVisible() || Button(TOGGLE_ROTATION_INDICATOR).IsToggled());
  EXPECT_EQ(app.View().GetHeight(), height + 28);
  Press(TOGGLE_ROTATION_INDICATOR);
  EXPECT_EQ(bar.GetValue(), 11);
  // Passes through a size too small for the bars and the view before growing. The layout has to
  // recover in full: with the bar shown again, the view's gain is that of the window alone.
  ui.Resize(30, 30);
  ui.Resize(900, 700);
  EXPECT_EQ(app.View().GetHeight(), height + 60);
  EXPECT_TRUE(ui.IsScreenUpToDate());
}

// The cases build on one another, as each starts from the zoom that the one before left. Typing
// replaces the number in the field. Of "23" the 3 is refused, for the number would be too high, so
// OK sets 2, and the last two cases must leave that 2 alone.
TEST_F(MainFrame, TheZoomDialogRefusesTooMuchAndIgnoresAnEmptyField) {
  const struct {
    const char *typed, *button;
    int zoom;
  } cases[] = {{"12", "OK", 12}, {"23", "OK", 2}, {"7", "Cancel", 2}, {"\b", "OK", 2}};
  for (const auto& c : cases) {
    app.Choose(DISPLAY_MENU, MENU_CMD_CHANGE_ZOOM);
    // The "\b" of the table stands for a press of Backspace, which empties the field.
    c.typed[0] == '\b' ? ui.Key(KEY_BACKSPACE) : ui.Type(c.typed);
    ui.Click(c.button);
    EXPECT_EQ(app.Document().GetZoom(), c.zoom) << c.typed;
  }
}

// The folder gets one usable copy, whose extension is in capitals, and three entries that must not
// open: one with another extension, a folder with the right one, and a file of a single byte. Only
// the last is listed, since its contents are looked at when it is chosen.
TEST_F(MainFrame, OpeningAnotherMapResetsWhatBelongedToTheFirst) {
  fs::copy(map.NativePath(), map.Folder().Native("TEST.FDB"));
  fs::copy(map.NativePath(), map.Folder().Native("Pocket.fdp"));
  fs::create_directory(map.Folder().Native("Folder.fdb"));
  WriteFileText(map.Folder().Native("Short.fdb"), "\1");
  const int width = app.View().GetWidth();
  EXPECT_FALSE(Button(ACTION_EXPORT).IsEnabled());
  // Up to the screenshot, the test gives the open map what a new map must not inherit: an export
  // area, the pane that lists it, a selected place and a rotation of 5 degrees.
  Press(TOGGLE_EXPORT_AREA_TOOL);
  ui.Drag(Pixel(0, -50), Pixel(100, 50));
  EXPECT_TRUE(Button(ACTION_EXPORT).IsEnabled() && !Button(TOGGLE_EXPORT_AREA_TOOL).IsToggled());
  Press(TOGGLE_EXPORT_AREAS_PANE);
  ui.Click(Pixel(100, 0));
  ui.Key(KEY_RIGHT);
  ui.SaveScreenshot("frame-export-area");

  Press(ACTION_OPEN);
  EXPECT_FALSE(DialogShows("Pocket") || DialogShows("Folder"));
  // Nothing has been picked yet, so OK takes the first name of the sorted list, "Short". The
  // chooser stays open behind the message and is used again below.
  ui.Click("OK");
  EXPECT_TRUE(ui.ShowsMessage(MSG_WRONG_MAP_FORMAT));
  ui.Click("OK");
  ui.Click("Test");
  // Choosing the map that is already open counts as no choice. Its rotation and its pane are
  // therefore still there, where a reopening would have reset them.
  ui.Click("OK");
  EXPECT_EQ(app.Document().GetRotationDegrees(), 5) << "the open map stays as it is";
  EXPECT_LT(app.View().GetWidth(), width);

  Press(ACTION_OPEN);
  ui.Click("TEST");
  ui.Click("OK");
  EXPECT_EQ(GetLastMapPath(), map.Folder().Path("TEST.FDB"));
  EXPECT_EQ(app.Document().GetRotationDegrees(), 0);
  EXPECT_EQ(app.View().GetWidth(), width);
  EXPECT_FALSE(Button(ACTION_EXPORT).IsEnabled() || Button(ACTION_INFORMATION).IsEnabled());
}

TEST_F(MainFrame, AMapThatAnotherProgramHasOpenIsSaidToBeInUseAndOpensOnceItIsFree) {
  fs::copy(map.NativePath(), map.Folder().Native("Held.fdb"));
  {
    // Within one process as between two, an open file is shared with nobody.
    CFileStream other_program(false);
    ASSERT_TRUE(other_program.Open(map.Folder().Path("Held.fdb"), true, true));
    Press(ACTION_OPEN);
    ui.Click("Held");
    ui.Click("OK");
    EXPECT_TRUE(ui.ShowsMessage(MSG_MAP_IN_USE));
    ui.SaveScreenshot("map-in-use");
    ui.Click("OK");
  }
  // The block above has closed the other stream, and the chooser has stayed open since the
  // message, so the same choice is simply repeated.
  ui.Click("Held");
  ui.Click("OK");
  EXPECT_EQ(ui.ModalDepth(), 1);
  EXPECT_EQ(app.Document().GetPath(), map.Folder().Path("Held.fdb"));
}

// Each cut copy is tried in both ways that lead to a map: from the menu, where there is an open
// map to keep, and at the start, where there is none.
TEST_F(MainFrame, AMapCutShortIsSaidToBeDamagedAndTheOpenOneStays) {
  const auto damaged = CutShortMaps(ReadFileBytes(map.NativePath()));
  for (const auto& [name, bytes] : damaged) {
    WriteFileBytes(map.Folder().Native(name + ".fdb"), bytes);
  }
  // A newly opened map has a rotation of 0. Turning this one to 5 degrees first makes a hidden
  // reopening visible in the checks below.
  ui.Key(KEY_RIGHT);
  const Point centre = app.Document().GetCenter();

  // From the menu, the map that was open stays as it was.
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    Press(ACTION_OPEN);
    ui.Click(name);
    ui.Click("OK");
    EXPECT_TRUE(ui.ShowsMessage(MSG_MAP_DAMAGED));
    ui.SaveScreenshot("map-damaged");
    ui.Click("OK");
    ui.Click("Cancel");
    EXPECT_EQ(ui.ModalDepth(), 1);
    EXPECT_EQ(app.Document().GetPath(), map.Path());
    EXPECT_EQ(app.Document().GetCenter(), centre);
    EXPECT_EQ(app.Document().GetRotationDegrees(), 5);
  }
  // The program must have ended before the loop below edits the saved preferences, as a running
  // one would write its own at its exit.
  app.Choose(FILE_MENU, MENU_CMD_EXIT);
  ASSERT_FALSE(app.IsRunning());

  // At a start the chooser follows, and the map chosen there opens.
  for (const auto& [name, bytes] : damaged) {
    SCOPED_TRACE(name);
    // Reads back what the last exit saved, so that only the path of the map differs at the next
    // start.
    LoadPreferences();
    SetLastMapPath(map.Folder().Path(name + ".fdb"));
    ASSERT_TRUE(SavePreferences());
    app.Launch();
    EXPECT_TRUE(ui.ShowsMessage(MSG_MAP_DAMAGED));
    ui.Click("OK");
    ui.Click("Test");
    ui.Click("OK");
    ASSERT_TRUE(app.IsRunning());
    EXPECT_EQ(app.Document().GetPath(), map.Path());
    app.Choose(FILE_MENU, MENU_CMD_EXIT);
    // Neither the attempt to open the damaged map nor the exit may have written to it.
    EXPECT_EQ(ReadFileBytes(map.Folder().Native(name + ".fdb")), bytes);
  }
}

TEST_F(MainFrame, AMapNamedOutsideTheCodePageShowsAMarkForEachCharacterAndOpens) {
  fs::copy(map.NativePath(), map.Folder().Native("Łódź.fdb"));
  Press(ACTION_OPEN);
  // In UTF-8 the first letter is the bytes C5 81 and the last C5 BA. Each must give a single mark,
  // not one for each byte, and none of the bytes may appear as hexadecimal digits.
  EXPECT_TRUE(DialogShows("?ód?"));
  EXPECT_FALSE(DialogShows("C5") || DialogShows("81") || DialogShows("BA"));
  ui.SaveScreenshot("maps-outside-code-page");
  ui.Click("?ód?");
  ui.Click("OK");
  EXPECT_EQ(ui.ModalDepth(), 1);
  // The marks are for display only. The path keeps the true name, without which the file could not
  // be found again.
  EXPECT_EQ(app.Document().GetPath(), map.Folder().Path("Łódź.fdb"));
  EXPECT_EQ(GetLastMapPath(), map.Folder().Path("Łódź.fdb"));
}

// The three places differ in kind: a road between two towns, a pond, and open land that belongs
// only to its town and region.
TEST_F(MainFrame, InformationListsBothSidesOfARoadAndCentres) {
  Inform(100, 0);
  for (const char* text : {"Border Street/B 1", "Ashford", "Brook", "Midshire", "Road name:"}) {
    EXPECT_TRUE(DialogShows(text)) << text;
  }
  EXPECT_FALSE(DialogShows("World"));
  ui.Click("Center Place");
  // Centring on a road goes to its first point, (0, 0), and not to the spot at (100, 0) that was
  // clicked.
  EXPECT_TRUE(IsCentredOn(0, 0));
  EXPECT_TRUE(ui.Shows("Border Street/B 1")) << "in the strip";

  Inform(-140, 60);
  ui.Click("Center Coord.");
  EXPECT_TRUE(IsCentredOn(-140, 60));
  Inform(-140, 60);
  ui.Click("Center Place");
  // The pond's box runs from (-150, 50) to (-50, 150), so its middle is (-100, 100). The wider
  // tolerance of 30 m allows for a centre that is not exactly that.
  EXPECT_TRUE(IsCentredOn(-100, 100, 30));

  Inform(100, -100);
  EXPECT_FALSE(DialogShows("Road name:"));
  ui.Click("Midshire");
  ui.Click("Center Place");
  EXPECT_TRUE(IsCentredOn(150, 0));
  // Centring on the region has also made it an export area, held by the id of the place. Clearing
  // the areas takes away the only thing to export, and the button with it.
  EXPECT_EQ(app.View().GetExportAreas()->GetArea(0).placeId, 1);
  Press(ACTION_CLEAR_EXPORT_AREAS);
  EXPECT_EQ(app.View().GetExportAreas()->Count(), 0);
  EXPECT_FALSE(Button(ACTION_EXPORT).IsEnabled());
}

class WesternFrame : public MainFrame {
 protected:
  // An origin west of Greenwich makes the longitude negative, so a sign lost in the copied text
  // would show.
  WesternFrame() : MainFrame({-2.5, 46.25}) {}
};

TEST_F(WesternFrame, CopiedCoordinatesHaveSignsAndCanBeReadBack) {
  Inform(0, 0);
  ui.Click("Copy");
  const CoordinatePair copied = ParseCoordinatePair(ClipboardGetText()).value();
  EXPECT_NEAR(copied.longitude, -2.5, 1e-4);
  EXPECT_NEAR(copied.latitude, 46.25, 1e-4);
  // Copying leaves the information open: the frame and the dialog make two levels.
  EXPECT_EQ(ui.ModalDepth(), 2);
}

TEST_F(MainFrame, AUserPoiIsAddedFromTheMapAndDeletedFromItsInformation) {
  ui.RightClick(Pixel(100, 100));
  ui.Click("Add a POI...");
  ui.Type("Picnic");
  ui.Click("OK");
  Inform(100, 100);
  EXPECT_TRUE(DialogShows("Picnic"));
  ui.Click(Text(MSG_DELETE_POI));
  EXPECT_EQ(GetPoiCategoryModel()->PoiCount(), 0);
  // The deleted POI was the selection, so with it goes what the information button could tell
  // about.
  EXPECT_FALSE(ui.Shows("Picnic") || Button(ACTION_INFORMATION).IsEnabled());
}

TEST_F(MainFrame, TheToolbarCountsSatellites) {
  EXPECT_TRUE(ui.Shows("NO GPS"));
  GetGpsReceiver().Enable(true);
  GetGpsReceiver().Poll();
  // The first sentence gives a position but no number of satellites, which shows as 0; the second
  // reports 12. The half second after each lets the toolbar catch up with the receiver.
  for (const auto& [sentence, shown] : {std::pair{RmcLine(20, 20, 0, 0), "GPS: 0"},
                                        std::pair{NmeaLine("GPGGA,,,,,,0,12,"), "GPS: 12"}}) {
    app.port->incoming = sentence;
    GetGpsReceiver().Poll();
    ui.Advance(500);
    EXPECT_TRUE(ui.Shows(shown)) << shown;
  }
}

TEST_F(MainFrame, SettingsSurviveARestart) {
  Press(TOGGLE_ROTATION_INDICATOR);
  Press(TOGGLE_ROAD_SHEET);
  ui.Key(KEY_LEFT);
  app.Choose(DISPLAY_MENU, MENU_CMD_TRAFFIC_DIRECTIONS);
  EXPECT_TRUE(Button(TOGGLE_TRAFFIC_DIRECTIONS).IsToggled());
  app.Choose(DISPLAY_MENU, MENU_CMD_STREET_NAMES);
  EXPECT_TRUE(app.Document().ShowsStreetNames());
  GetGpsReceiver().SetPort(7, 5);
  GetGpsReceiver().Enable(true);
  GetPoiCategoryModel()->SetCategoryVisible(3, true);
  RouteSettings expected = *CurrentRouteSettings();
  expected.routeOptions = {
      VEHICLE_PEDESTRIAN, ROUTE_SHORTEST, SPEED_UNIT_MPH, {9, 8, 7, 6, 5, 4}, EXTENT_LIMITED};
  expected.soundOn = false;
  expected.volume = 1234;
  *CurrentRouteSettings() = expected;
  app.Choose(FILE_MENU, MENU_CMD_LANGUAGE);
  ui.Click("Deutsch");
  ui.Click("OK");
  ui.Advance(500);
  app.Choose(FILE_MENU, MENU_CMD_EXIT);
  ASSERT_FALSE(app.IsRunning());

  // Empties the preferences in memory, so whatever the second start shows must have come from the
  // file.
  GetPreferences() = {};
  app.Launch();
  EXPECT_EQ(MessageLanguage(), LANGUAGE_GERMAN);
  // The receiver was set up directly after all, not through the copied settings, so its state,
  // port and speed index are filled in before the comparison.
  std::tie(expected.gpsEnabled, expected.gpsPort, expected.gpsBaudIndex) = std::tuple(true, 7, 5);
  EXPECT_EQ(*CurrentRouteSettings(), expected);
  EXPECT_TRUE(GetGpsReceiver().IsActive() && GetGpsReceiver().GetPort() == 7);
  EXPECT_EQ(app.Document().GetRotationDegrees(), -5);
  EXPECT_TRUE(Button(TOGGLE_ROTATION_INDICATOR).IsToggled() &&
              Button(TOGGLE_ROAD_SHEET).IsToggled());

  ui.CloseWindow();
  fs::copy(map.NativePath(), map.Folder().Native("Another.fdb"));
  fs::resize_file(map.NativePath(), 10);
  app.Launch();
  EXPECT_TRUE(ui.ShowsMessage(MSG_MAP_DAMAGED));
  ui.Click("OK");
  // The first OK closed the message and this one accepts the chooser, where "Another" comes before
  // "Test". The saved rotation of -5 belonged to the other map, so this one opens at 0.
  ui.Click("OK");
  EXPECT_EQ(app.Document().GetPath(), map.Folder().Path("Another.fdb"));
  EXPECT_EQ(app.Document().GetRotationDegrees(), 0);
}

TEST_F(MainFrame, ItsDialogsCanBeReadInEveryLanguage) {
  for (const char* language :
       {"Français", "Deutsch", "Italiano", "Español", "Nederlands", "English"}) {
    // Text looks a message up in the language of the moment, so one list of ids serves all six
    // languages. The language also goes into the name of the screenshot, which keeps one pass from
    // overwriting another's.
    const auto expect_dialog = [&](const std::string& name, std::initializer_list<int> messages) {
      ui.SaveScreenshot("frame-" + name + "-" + std::to_string(MessageLanguage()));
      for (const int message : messages) EXPECT_TRUE(DialogShows(Text(message))) << Text(message);
      ui.CloseWindow();
    };
    app.Choose(FILE_MENU, MENU_CMD_LANGUAGE);
    ui.Click(language);
    expect_dialog("language", {MSG_OK});
    ui.Advance(500);
    Inform(100, 0);
    expect_dialog("information", {MSG_TITLE_INFORMATION, MSG_COPY, MSG_CENTER_COORDINATES,
                                  MSG_CENTER_PLACE, MSG_ROAD_NAME_LABEL, MSG_ADMIN_AREA_LABEL});
    app.Choose(DISPLAY_MENU, MENU_CMD_CHANGE_ZOOM);
    expect_dialog("zoom", {MSG_CANCEL});
    app.Choose(FILE_MENU, MENU_CMD_OPEN);
    expect_dialog("maps", {MSG_TITLE_MAPS, MSG_CANCEL});
    app.Choose(MSG_MENU_HELP, MENU_CMD_ABOUT);
    expect_dialog("about", {MSG_TITLE_ABOUT});
  }
}

TEST(MainFrameOnTheSample, TheCloseBoxCancelsACalculationAndDialogsStayModal) {
  const TestMap map = TestMap::Sample();
  TestApplication app(map.Folder());
  app.Launch();
  app.ui.Click("OK");
  app.ui.SaveScreenshot("frame-sample");
  const auto& roads = map.Source().roads;
  PlaceRoutePoint(app.Document(), true, map.At(roads[0].points[0]));
  PlaceRoutePoint(app.Document(), false, map.At(roads[roads.size() / 2].points[0]));
  int closings = 0;
  // Called while the calculation is at work. Only the first call closes the window, so the second
  // calculation below runs to its end. A count of 1 shows that the first one stopped at once when
  // cancelled.
  app.ui.WhileBusy([&] {
    if (closings++ == 0) app.ui.CloseWindow();
  });
  app.Choose(EDIT_MENU, MENU_CMD_SELECT_PATH);
  EXPECT_EQ(closings, 1);
  // The close box reached the progress window and not the frame below it, or the program would
  // have ended here.
  ASSERT_EQ(app.ui.ModalDepth(), 1);
  EXPECT_FALSE(app.Document().GetRoute());

  app.Choose(MSG_MENU_HELP, MENU_CMD_ABOUT);
  EXPECT_FALSE(app.Frame().IsEnabled());
  app.ui.Click("OK");
  app.Choose(EDIT_MENU, MENU_CMD_SELECT_PATH);
  EXPECT_TRUE(app.Document().GetRoute());
}

}  // namespace
}  // namespace tarnwick
