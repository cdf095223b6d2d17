/*
 * Takes the search dialogs through whole user journeys on a small drawn map: choosing a departure
 * or arrival, centring the view, selecting an area and computing a route. The fixture writes the
 * map, opens it in a document and runs the dialogs against both; StartPoint and StartCentring open
 * a dialog on a tab, and the other helpers fill it in. Results are read from the document after
 * the last dialog has closed. Search kind, area and grouping are remembered between dialogs, so
 * the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "dialogs/commands/map_commands.h"
#include "dialogs/search/admin_area_dialog.h"
#include "dialogs/search/coordinates_entry_panel.h"
#include "dialogs/search/search_dialogs.h"
#include "engine/search/search_hit.h"
#include "foundation/locale/coordinate_text.h"
#include "foundation/locale/messages.h"
#include "gui/controls/edit_field.h"
#include "gui/services/host_services.h"
#include "mapdb/places/admin_area_section.h"
#include "platform/window/keys.h"
#include "popup_rows.h"
#include "support/gui/test_desktop.h"
#include "support/maps/scoped_poi_model.h"
#include "support/maps/test_map.h"
#include "support/printers.h"
#include "support/scoped_environment.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {
namespace {

constexpr int HOTEL = 6;

MapSketch TwoTowns() {
  // Coordinates are metres from the origin. Ashford ends at x = 1000, where Brook begins and runs
  // on to 120 km.
  MapSketch sketch;
  const int region = sketch.Region("Midshire");
  sketch.Cell("Ashford", {-200, -600}, {1000, 600}, region);
  sketch.Cell("Brook", {1000, -600}, {120'000, 600}, region);
  sketch.Road({{0, 0}, {200, 0}}, {.name = "Église Street", .left_numbers = {"1", "9"}});
  // The same street goes on from (200, 0), which makes that point a crossing and splits the
  // numbers into 1 to 9 and 11 to 41.
  sketch.Road({{200, 0}, {600, 0}}, {.name = "Église Street", .left_numbers = {"11", "41"}});
  sketch.Street({{600, 0}, {600, 300}, {600, 500}}, {.name = "Mill Lane"});
  sketch.Street({{600, 500}, {1200, 500}}, {.name = "Brook Road"});
  // This road touches no other, so it can be found but not reached.
  sketch.Road({{0, -400}, {100, -400}}, {.name = "Island Way"});
  sketch.Poi("Far Inn", HOTEL, {1100, 480});
  sketch.Poi("Near Inn", HOTEL, {150, 20});
  return sketch;
}

class SearchDialogs : public testing::Test {
 protected:
  SearchDialogs() {
    SetMessageLanguage(LANGUAGE_ENGLISH);
    document->Open(map.Path());
    document->SetCenterAndZoom(map.At(0, 0), 3);
  }
  ~SearchDialogs() override {
    // Open dialogs still refer to the document, so they are ended before it is closed.
    ui.Quit();
    document->Close();
    SetMessageLanguage(LANGUAGE_ENGLISH);
  }

  void StartPoint(bool departure, const char* tab = "Place") {
    // The dialog outlasts this call, so departure is captured by copy.
    ui.Start([this, departure] { changed = SelectRoutePoint(*document, departure, true); });
    ui.Click(tab);
  }
  void StartCentring(const char* tab) {
    ui.Start([this] { changed = CentrePlace({*document, 600, 400}); });
    ui.Click(tab);
  }
  // The kind field lies at the right end of the first row.
  void ChooseKind(std::string_view kind) {
    const Rect label = ui.FindText("Kind of search").value();
    // The field has no fixed text of its own, so it is located from its label: 100 pixels to the
    // right and 27 down.
    ui.Click(Point{label.x0 + 100, label.y0 + 27});
    ClickPopupRow(ui, kind);
  }
  void FindStreet(std::string_view text) {
    // The kind is remembered from the last search, so the list is opened only when another kind is
    // showing.
    if (!ui.Shows("Street")) ChooseKind("Street");
    ui.Type(text);
    ui.Click("Search");
    // No row is clicked: the search leaves a result selected, which OK then takes.
    ui.Click("OK");
  }
  // Row 0 is the latitude; column 0 the degrees.
  CEditField& CoordinateField(int row, int column) {
    const CWidget* panel = ui.Find("N")->GetParent();
    // Fields are 50 pixels apart across and 27 down, so the minutes of longitude, row 1 and column
    // 1, are looked up at (120, 47). The coordinates page must be showing, as the panel is found
    // through its "N" button.
    return *ui.ChildAt<CEditField>(*panel, {70 + 50 * column, 20 + 27 * row});
  }
  void TypeInto(CEditField& field, std::string_view text) {
    ui.Click(field);
    // Selecting the old text makes the typed one replace it.
    field.SelectAll();
    ui.Type(text);
  }

  // Members are built in this order, and it matters: the video driver is set before the desktop
  // exists, the map is written from the sketch, and its folder then becomes the program folder.
  const ScopedEnvironment no_display{"SDL_VIDEODRIVER", "dummy"};
  const MapSketch sketch = TwoTowns();
  const TestMap map{sketch};
  const ScopedProgramFolder program_folder{map.Folder()};
  ScopedPoiModel pois;
  ObjectRef<CMapDocument> document = MakeRef<CMapDocument>();
  bool changed = false;
  TestDesktop ui;
};

TEST_F(SearchDialogs, RouteFromAHouseNumberToACrossing) {
  StartPoint(true);
  // The search has to find "Église Street" despite the missing accent, the small letter and the
  // stray apostrophe.
  FindStreet("egl'");
  ui.Click("Choose a House number");
  // Number 12 falls in the range 11 to 41 of the second stretch, which starts at (200, 0); the
  // departure is therefore expected at that crossing.
  ui.Type("x12");
  ui.Click("Search");
  EXPECT_TRUE(ui.Shows("41 (Ashford/Midshire/World)"));
  ui.Click("OK");
  ASSERT_TRUE(changed);
  EXPECT_TRUE(document->GetDeparture().at_node);
  EXPECT_EQ(document->GetDeparture().GetPoint(), map.At(200, 0));

  StartPoint(false);
  FindStreet("mill");
  ui.Click("Choose a crossing");
  FindStreet("brook");
  // Choosing the second street ends both the crossing search and the dialog beneath it.
  ASSERT_EQ(ui.ModalDepth(), 0);
  EXPECT_EQ(document->GetArrival().GetPoint(), map.At(600, 500));

  ASSERT_TRUE(ComputeRoute(*document, true));
  // The way is 400 m along Église Street and 500 m up Mill Lane, 900 m in all, so the distance
  // counts tenths of a metre.
  EXPECT_EQ(document->GetRoute()->elements[0].distance, 9000);
  EXPECT_FALSE(RouteNeedsUpdate(*document));
  ASSERT_TRUE(CentrePath({*document, 600, 400}));
  // The route spans x from 200 to 600 and y from 0 to 500, whose middle is (400, 250).
  EXPECT_EQ(document->GetCenter(), map.At(400, 250));
  EXPECT_EQ(document->GetZoom(), 4);
}

TEST_F(SearchDialogs, EveryFailureHasItsMessage) {
  const auto expect_message = [&](int message) {
    EXPECT_TRUE(ui.ShowsMessage(message)) << message;
    ui.Click("OK");
  };
  ui.Start([&] { ComputeRoute(*document, true); });
  expect_message(MSG_NO_DEPARTURE);
  ui.Start([&] { CentrePath({*document, 600, 400}); });
  expect_message(MSG_NO_PATH_SELECTED);

  StartPoint(true);
  FindStreet("mill");
  ui.Click("Choose a House number");
  ui.Click("Search");
  expect_message(MSG_NO_HOUSE_NUMBERS);
  // The departure is set although the house number failed. The point is the street's middle
  // vertex, not the half-way point at y = 250.
  EXPECT_EQ(document->GetDeparture().GetPoint(), map.At(600, 300)) << "the street's centre";

  StartPoint(false);
  FindStreet("island");
  ui.Click("Choose a crossing");
  FindStreet("mill");
  expect_message(MSG_NO_INTERSECTION);
  StartPoint(false);
  ChooseKind("Administrative Area");
  // Brook's cell has its middle some 60 km from the departure, beyond what an arrival may be.
  ui.Type("brook");
  ui.Click("Search");
  ui.Click("OK");
  expect_message(MSG_ARRIVAL_TOO_FAR);
  EXPECT_FALSE(document->HasArrival());

  StartPoint(false);
  FindStreet("island");
  // Closing the dialog without a number or crossing keeps the street as arrival; otherwise the
  // route would fail for want of one and not for being unreachable.
  ui.CloseWindow();
  ui.Start([&] { changed = ComputeRoute(*document, true); });
  expect_message(MSG_ARRIVAL_UNREACHABLE);
  EXPECT_FALSE(changed);
}

TEST_F(SearchDialogs, AreasNarrowTheSearchAndAreFittedToTheView) {
  StartCentring("Place");
  ui.Type("mid");
  ui.Click("Search");
  ui.Click("Midshire (Midshire/World)");
  // A region can be selected in the list but not accepted as a place; the next search looks inside
  // it instead.
  EXPECT_FALSE(ui.Find("OK")->IsEnabled());
  ui.Click("Search");
  EXPECT_FALSE(ui.Shows("Midshire (Midshire/World)"));
  ui.Click("OK");
  EXPECT_EQ(document->SelectedPlaceId(), 1);
  // Ashford's cell starts at x = -200 and Brook Road leads out to 1200, so the middle is 500.
  EXPECT_EQ(document->GetCenter(), map.At(500, 0)) << "Ashford, with the road that leaves it";
  EXPECT_EQ(document->GetZoom(), 5);

  ui.Start([&] { changed = SelectExportArea({*document, 600, 400}); });
  // The area of the previous search is still in force, so "Midshire" is what the field shows and
  // what opens the choice of areas.
  ui.Click("Midshire");
  ui.Click("Brook");
  ui.Click("World");
  ui.Click("OK");
  ui.Type("b");
  ui.Click("Search");
  ui.Click("OK");
  EXPECT_EQ(document->SelectedPlaceId(), 0);
  EXPECT_EQ(document->GetHighlight().id, 3);
}

TEST_F(SearchDialogs, PoisAreListedNearestFirstAndBecomeVisible) {
  pois->AddPoi({pois.Position(sketch.Degrees({0, 300})), HOTEL, "Own Inn"});
  pois->SetCategoryVisible(HOTEL, false);
  StartCentring("POI");
  ChooseKind("Hotel/motel");
  ui.Type("inn!");
  ui.Click("Search");
  EXPECT_TRUE(ui.ShowsMessage(MSG_CHARACTERS_IGNORED));
  ui.Click("OK");
  // Distances run from the view's centre at the origin: Near Inn at (150, 20) is 151 m away, Far
  // Inn at (1100, 480) about 1200 m. The user's own POI is sorted in between those of the map.
  EXPECT_LT(ui.FindText("[150 m] Near Inn").value().y0, ui.FindText("[300 m] Own Inn").value().y0);
  ui.Click("[1.2 km] Far Inn (Brook/Midshire/World)");
  ui.Click("OK");
  EXPECT_EQ(document->GetCenter(), map.At(1100, 480));
  // Centring on a hotel shows its category again, which was hidden above; otherwise the view would
  // lack the very POI that was chosen.
  EXPECT_TRUE(pois->IsVisible(HOTEL));
  // The kinds for POIs follow the general ones, so the stored value is an offset plus the
  // category: 6 + 6 = 12.
  EXPECT_EQ(GetPreferences().poiSearchKind, 6 + HOTEL);

  GetPreferences().placeSearchKind = 6 + HOTEL;
  StartPoint(true);
  ui.Type("near");
  ui.Click("Search");
  ui.Click("OK");
  // The inn lies 20 m off the road, and the departure is moved onto it, between the crossings at 0
  // and 200.
  EXPECT_EQ(document->GetDeparture().GetPoint(), map.At(150, 0));
  EXPECT_FALSE(document->GetDeparture().at_node);
}

TEST_F(SearchDialogs, CoordinatesAreTypedOrPasted) {
  StartCentring("Coordinates");
  TypeInto(CoordinateField(0, 1), "x");
  EXPECT_EQ(CoordinateField(0, 0).GetText(), "46") << "a refused key keeps what was shown";
  TypeInto(CoordinateField(0, 1), "60");
  // Minutes stay below 60, so the second digit is refused. The 6 that remains is a tenth of a
  // degree, about 11 km north and off the map.
  EXPECT_EQ(CoordinateField(0, 1).GetText(), "6");
  ui.Click("OK");
  EXPECT_TRUE(ui.ShowsMessage(MSG_COORDINATES_TOO_FAR));
  ui.Click("OK");
  // The comma counts as a decimal sign and the second one is refused, leaving 0,12 minutes, which
  // is 0.002 degrees. The 1.5 minutes of longitude make 0.025.
  TypeInto(CoordinateField(0, 1), "0,1,2");
  TypeInto(CoordinateField(1, 1), "1.5");
  // A number too large for 64 bits must be refused as a whole, so the 3 degrees stay.
  ClipboardSetText("99999999999999999999");
  CoordinateField(1, 0).SetFocus();
  ui.Char(CHAR_PASTE);
  ui.Click("OK");
  EXPECT_LE(PointDistance(document->GetCenter(), map.At(LonLat{3.025, 46.002})), 1);

  const LonLat target = sketch.Degrees({700, -300});
  ClipboardSetText(FormatCoordinatePair(target.lon, target.lat, true));
  StartCentring("Coordinates");
  ui.Click("Paste");
  ui.Click("OK");
  // The pasted text carries rounded figures, hence a tolerance of three units.
  EXPECT_LE(PointDistance(document->GetCenter(), map.At(700, -300)), 3);
}

TEST_F(SearchDialogs, AHemisphereChangesOnlyTheSign) {
  StartCentring("Coordinates");
  const auto& entry = *static_cast<CCoordinatesEntryPanel*>(ui.Find("N")->GetParent());
  TypeInto(CoordinateField(0, 0), "45");
  TypeInto(CoordinateField(0, 1), "30,5");
  ui.Click("S");
  // Minutes add to the size of the angle before the sign is applied: 45 + 30.5 / 60 = 45.508333,
  // then negated.
  EXPECT_NEAR(entry.GetLatitude(), -45.508333, 1e-6);
  ui.Click("N");
  EXPECT_NEAR(entry.GetLatitude(), 45.508333, 1e-6);
  TypeInto(CoordinateField(0, 0), "90");
  EXPECT_EQ(CoordinateField(0, 0).GetText(), "9") << "beyond the pole, with its minutes";
}

TEST_F(SearchDialogs, LongResultsComeInPages) {
  // The bound is inclusive and adds two huts more than a page holds. The second page thus has
  // those two and the repeated row.
  for (int i = 0; i <= SEARCH_PAGE_SIZE + 1; ++i) {
    const std::string name = "Hut " + std::to_string(100 + i);
    pois->AddPoi({pois.Position(sketch.Degrees({5.0 * i, 100})), HOTEL, FromUtf8(name)});
  }
  GetPreferences().placeSearchKind = SEARCH_POI_FIRST + HOTEL;
  StartCentring("Place");
  const CWidget& more = *ui.Find(">>");
  const auto& list = *ui.ChildAt<CListView>(*more.GetParent(), {100, 200});
  ui.Type("hu");
  ui.Click("Search");
  EXPECT_EQ(list.GetRowCount(), SEARCH_PAGE_SIZE);
  EXPECT_TRUE(more.IsEnabled());
  // Changing the text makes the old results invalid, so the list empties and both buttons go grey
  // until the next search.
  ui.Type("t");
  EXPECT_EQ(list.GetRowCount(), 0);
  EXPECT_FALSE(more.IsEnabled() || ui.Find("OK")->IsEnabled());

  ui.Click("Search");
  ui.Click(more);
  EXPECT_FALSE(more.IsEnabled());
  EXPECT_EQ(list.GetRowCount(), 3) << "the page repeats the last row of the one before";
  ui.Click("Group");
  ui.Click("OK");
  EXPECT_LE(PointDistance(document->GetCenter(), map.At(500, 100)), 1);
  EXPECT_TRUE(GetPreferences().placeSearchGroup);
}

TEST_F(SearchDialogs, ACrossingCanOnlyBeAStreet) {
  // The stored kind must not carry over into this dialog, which searches areas at first and so
  // finds the town of Brook. A town cannot be a crossing, hence the disabled OK.
  GetPreferences().placeSearchKind = SEARCH_POI_FIRST + HOTEL;  // not offered here
  int32_t area = 0;
  ui.Start([&] { changed = !RunCrossingSearchDialog(map.Database(), area).IsEmpty(); });
  ui.Type("brook");
  ui.Click("Search");
  EXPECT_TRUE(ui.Shows("Brook (Brook/Midshire/World)"));
  EXPECT_FALSE(ui.Find("OK")->IsEnabled());
  ChooseKind("Street");
  ui.Click("Search");
  ui.Click("OK");
  EXPECT_TRUE(changed);
}

TEST_F(SearchDialogs, AnEmptyAreaTableKeepsTheArea) {
  const CAdminAreaTable no_areas;
  int32_t area = 0;
  // With no row to select, OK has to return the area passed in; area starts at 0 so that the 7 can
  // only come from there.
  ui.Start([&] { area = MakeRef<CAdminAreaDialog>(no_areas)->Run(7); });
  ui.Click("OK");
  EXPECT_EQ(area, 7);
}

TEST_F(SearchDialogs, QuittingTakesAnOpenListAway) {
  StartCentring("Place");
  const Rect label = ui.FindText("Kind of search").value();
  ui.Click(Point{label.x0 + 100, label.y0 + 27});
  ASSERT_TRUE(ui.Shows("River/Lake"));
  // The list is still open and holds the mouse here, so quitting must remove it along with the
  // dialog and release the capture.
  ui.Quit();
  EXPECT_EQ(ui.Active(), nullptr);
  EXPECT_FALSE(ui.IsCapturing());
}

TEST_F(SearchDialogs, CaptionsFitInEveryLanguage) {
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    // Set anew for each language, so that the search for "e" finds streets, which lead on to the
    // positioning dialog.
    GetPreferences().placeSearchKind = SEARCH_KIND_STREET;
    const auto text = [](int message) { return ToUtf8(Message(message)); };
    const auto look = [&](const char* name, std::initializer_list<int> messages) {
      ui.SaveScreenshot(name + std::to_string(language));
      for (const int message : messages) EXPECT_TRUE(ui.Shows(text(message))) << text(message);
    };
    // The temporary string lives until the call returns, and the tab is clicked within it.
    StartPoint(true, text(MSG_KIND_COORDINATES).c_str());
    look("coordinates", {MSG_LATITUDE, MSG_LONGITUDE, MSG_TITLE_SEARCH_ENGINE});
    ui.Click(text(MSG_KIND_PLACE));
    ui.Type("e");
    ui.Click(text(MSG_SEARCH));
    look("place",
         {MSG_SEARCH_AREA_LABEL, MSG_SEARCH_KIND_LABEL, MSG_GROUP, MSG_SEARCH, MSG_CANCEL});
    ui.Click(text(MSG_OK));
    look("positioning", {MSG_CHOOSE_HOUSE_NUMBER, MSG_CHOOSE_CROSSING, MSG_CENTER});
    ui.Click(text(MSG_CHOOSE_HOUSE_NUMBER));
    ui.Click(text(MSG_SEARCH));
    look("house", {MSG_TITLE_HOUSE_NUMBER, MSG_SEARCH});
    ui.Click(text(MSG_CANCEL));
    EXPECT_FALSE(changed);
  }
}

}  // namespace
}  // namespace tarnwick
