/*
 * Runs the navigation window against a small made-up road network, both as a demonstration and
 * with a simulated receiver. Time passes only as a test advances it or feeds in sentences, after
 * which the test reads the screen and the document. What the panel says is drawn by the test in
 * the same font and looked for pixel by pixel. The fixture plans a route beforehand, and closing
 * the window must give the document back in good order. The two tests at the top need no window
 * and check the rounding and line breaking of the panel's texts.
 */
#include "dialogs/navigation/navigation.h"

#include <gmock/gmock.h>

#include "dialogs/navigation/navigation_text.h"
#include "dialogs/popup_rows.h"
#include "dialogs/settings_fixture.h"
#include "engine/road_sheet/duration_text.h"
#include "engine/road_sheet/road_sheet_builder.h"
#include "foundation/core/progress.h"
#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"
#include "platform/clock.h"
#include "support/maps/driving_school.h"
#include "support/maps/open_document.h"
#include "support/nmea_line.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// The fixture gives the desktop this size, and the points below are worked out from it: the close
// button in the upper right corner, and a spot on the map below the panel.
constexpr int WIDTH = 400;
constexpr int HEIGHT = 400;
constexpr Point CLOSE_BUTTON = {WIDTH - 10, 10};
constexpr Point ON_MAP = {50, 200};

// Many figures sit close to a halfway mark. 263 is 12 from 275 but 13 from 250, and 1049 still
// gives 1000 m where 1050 turns into 1.1 km.
TEST(NavigationText, RoundsDistancesAndWritesDurations) {
  const std::pair<int, std::string> cases[] = {
      {2, "0"},       {98, "100"},      {105, "110"},   {263, "275"},      {524, "500"},
      {1049, "1000"}, {1050, "1.1 km"}, {2049, "2 km"}, {10'000, "10 km"}, {10'500, "11 km"}};
  for (const auto& [metres, text] : cases) {
    const RoundedDistance rounded = RoundDistance(metres);
    EXPECT_EQ(ToUtf8(rounded.figure) + (rounded.in_kilometres ? " km" : ""), text);
  }
  // Hours appear only when there are any: 3725 seconds are 3600 + 2 * 60 + 5.
  EXPECT_EQ(FormatDuration(0), "00:00");
  EXPECT_EQ(FormatDuration(3599), "59:59");
  EXPECT_EQ(FormatDuration(3725), "01:02:05");
}

TEST(NavigationText, BreaksLinesBeforeAWordThatReachesTheWidth) {
  // The width is exactly that of all three words, and still "three" moves to the next line, since
  // a word may not reach the width. Spaces at the ends are dropped, and a word too long for any
  // line gets one to itself. Each call takes its line off the text, until nothing is left.
  const int width = MeasureNavigationText(NAVIGATION_FONT_SMALL, "one two three").width;
  String text = " one two three incomprehensibilities ";
  for (const char* line : {"one two", "three", "incomprehensibilities", ""}) {
    EXPECT_EQ(TakeLineThatFits(text, NAVIGATION_FONT_SMALL, width), line);
  }
}

class Navigation : public SettingsFixture {
 protected:
  Navigation() {
    ui.Resize(WIDTH, HEIGHT);
    std::filesystem::copy(BuiltDataPath("speech"), map.Folder().Native("speech"));
    document.PlanRoute(At(DrivingSchool::START), At(DrivingSchool::END));
  }

  Point At(Metres place) const { return map.At(place.x, place.y); }
  // Goes through ui.Start so that the test can carry on while the navigation window is open.
  void Start(bool simulate) {
    ui.Start([=, this] { RunNavigation(document.Get(), simulate); });
  }
  // Sends a satellite count of 9 together with the position and the course, for the panel calls a
  // position without satellites unreliable.
  void DriveTo(Metres place, double course_degrees) {
    const GeoPoint degrees = map.Projection().MapToDegrees(At(place));
    Receive(NmeaLine("GPGGA,,,,,,0,09,") +
            RmcLine(degrees.longitude, degrees.latitude, 20, course_degrees));
  }
  void ExpectCentre(Metres place) { EXPECT_LE(PointDistance(document->GetCenter(), At(place)), 2); }

  // Whether all that the picture has on black is on the screen, with its corner within the area.
  bool ShowsPicture(const CCanvas& picture, const Rect& corners) const {
    // Black is the background and is left out of the comparison, so a picture is found whatever
    // else is drawn between its strokes. A picture that is all black would count as shown.
    std::vector<Point> ink;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (picture.GetPixel(x, y) != RGB565_BLACK) ink.push_back({x, y});
      }
    }
    for (int y = corners.y0; y <= corners.y1; ++y) {
      for (int x = corners.x0; x <= corners.x1; ++x) {
        const auto is_there = [&](Point p) {
          return ui.PixelAt(p + Point{x, y}) == picture.GetPixel(p.x, p.y);
        };
        if (std::ranges::all_of(ink, is_there)) return true;
      }
    }
    return false;
  }
  // Searches a band of 75 rows from `top` over the whole width. The lowest corner is set so that
  // the middle of the text is still within the band, though its lower half may hang out.
  bool Says(const String& text, int font = NAVIGATION_FONT_SMALL, int top = 0) const {
    const TextSize size = MeasureNavigationText(font, text);
    CCanvas picture(size.width, size.height);
    DrawNavigationText(picture, font, text, {});
    return ShowsPicture(picture, {0, top, WIDTH - size.width, top + 74 - size.height / 2});
  }
  // Tries the pictures by rising id and returns the first that fits in the corner, give or take
  // one pixel, or -1 when none does.
  int Pictogram() const {
    for (int id = 0; id <= PICTOGRAM_RIGHT; ++id) {
      CCanvas picture(55, 55);
      DrawResourceImage(GetNavigationBitmap(id), 0, 0, picture);
      if (ShowsPicture(picture, {0, 0, 1, 1})) return id;
    }
    return -1;
  }

  TestMap map{DrivingSchool::Sketch()};
  OpenDocument document{map};
};

struct RecordingListener : CListener {
  virtual ~RecordingListener() = default;
  void OnNotify(int code, intptr_t /*data*/) override {
    // Leaves out the codes that tell a listener of its own adding and removal, so the list holds
    // only what the document reports.
    if (code > LISTENER_REMOVED) codes.push_back(code);
  }
  std::vector<int> codes;
};

TEST_F(Navigation, TheDemoDrivesToTheArrivalAndGivesTheDocumentBack) {
  RecordingListener main_view;
  document->Add(&main_view);
  settings.routeOptions = {
      VEHICLE_PEDESTRIAN, ROUTE_SHORTEST, SPEED_UNIT_KMH, {72, 72, 72, 72, 72, 72}};
  // At 72 km/h the vehicle makes 20 m a second, or 10 m in each tick of 500 ms.
  Start(true);
  std::vector<int> pictograms;
  size_t phrases = 0;
  for (int tick = 0; tick < 205; ++tick) {
    ui.Advance(500);
    phrases += sounds.Take().size();
    // The phrases are counted on every tick, as Take empties the list, but the long search for the
    // pictogram is made only on each third. A repeat of the last picture is skipped, so the list
    // holds the changes.
    if (tick % 3 != 0) continue;
    const int shown = Pictogram();
    if (!pictograms.empty() && shown == pictograms.back()) continue;
    pictograms.push_back(shown);
    ui.SaveScreenshot("navigation-step-" + std::to_string(pictograms.size()));
  }
  EXPECT_THAT(pictograms,
              ElementsAre(PICTOGRAM_LEFT, PICTOGRAM_RIGHT, PICTOGRAM_FORK2_LEFT,
                          PICTOGRAM_ROUNDABOUT_STRAIGHT, PICTOGRAM_RIGHT, PICTOGRAM_ARRIVAL));
  // Three for each of four manoeuvres, five for entering the roundabout and one for leaving it.
  EXPECT_EQ(phrases, 18u);
  EXPECT_LT(PointDistance(document->GetCenter(), At(DrivingSchool::END)), 800);
  EXPECT_TRUE(ui.IsScreenUpToDate());
  // As long as the navigation is open the main view must hear nothing of the moving document. It
  // is told only after the closing, by the two codes checked below.
  EXPECT_THAT(main_view.codes, ElementsAre());

  // A press on the close button that is released elsewhere does not count as a click.
  ui.Drag(CLOSE_BUTTON, ON_MAP);
  EXPECT_EQ(ui.ModalDepth(), 1);
  ui.Click(CLOSE_BUTTON);
  EXPECT_EQ(ui.ModalDepth(), 0);
  EXPECT_THAT(main_view.codes, ElementsAre(MAPDOC_OPENED, MAPDOC_VIEW_CHANGED));
  EXPECT_EQ(document->Snapshot().Count(), 1);
  EXPECT_TRUE(document->GetRoute());
  EXPECT_EQ(document->GetRouteHighlight(), RouteHighlight());
  EXPECT_TRUE(settings.routeOptions.MinimisesTime());
  // The listener is a local variable and the document outlives it, so it must be taken off before
  // the test ends.
  document->Remove(&main_view);
}

// Each line of the road sheet with its road, length and times.
std::vector<std::string> RoadSheetOf(const CMapDocument& document) {
  std::vector<std::string> lines;
  // Builds the sheet anew from the document's present route, which must exist. Comparing the texts
  // thus reveals a change inside the route as well.
  const CRoadSheet sheet = CRoadSheetBuilder::Build(
      CurrentRouteOptions(), document.GetMapDatabase(), *document.GetRoute());
  for (const ObjectRef<CRoadSheetStep>& step : sheet) {
    lines.push_back(ToUtf8(InstructionText(*step)) + " " + ToUtf8(step->road_name) + " " +
                    std::to_string(step->metres) + " m " + std::to_string(step->seconds) + " s " +
                    std::to_string(step->seconds_before) + " s before");
  }
  return lines;
}

TEST_F(Navigation, TheDemoDrivesTheUsersRouteAndLeavesItAsPlanned) {
  // Near the end of the street, where the vehicle is matched to no road for its first metres.
  document.PlanRoute(At({4, 0}), At(DrivingSchool::END));
  const NetworkPosition departure = document->GetDeparture();
  const NetworkPosition arrival = document->GetArrival();
  const auto route = document->GetRoute();
  const std::vector<std::string> sheet = RoadSheetOf(*document.Get());
  // Five seconds end within the first lap; 250 seconds go past the arrival and into the second.
  // Both must leave the route, its ends and its sheet as they were.
  for (const int seconds : {5, 250}) {
    Start(true);
    for (int tick = 0; tick < seconds * 2; ++tick) ui.Advance(500);
    EXPECT_EQ(Pictogram(), PICTOGRAM_LEFT) << "the first turn, also on the second lap";
    ui.Click(CLOSE_BUTTON);
    ASSERT_EQ(ui.ModalDepth(), 0);
    EXPECT_EQ(document->GetRoute(), route) << seconds;
    EXPECT_EQ(document->GetDeparture(), departure);
    EXPECT_EQ(document->GetArrival(), arrival);
    EXPECT_EQ(RoadSheetOf(*document.Get()), sheet);
  }
}

TEST_F(Navigation, TheDemoOfARouteShorterThanATickAnnouncesItsArrivalOnce) {
  // Driven in less than a tick, so that every tick starts the route over.
  document.PlanRoute(At({200, 0}), At({203, 0}));
  Start(true);
  // The route is 3 m long and is started over on each of the 20 ticks, yet the arrival is to be
  // spoken once and not 20 times.
  size_t phrases = 0;
  for (int tick = 0; tick < 20; ++tick) {
    ui.Advance(500);
    phrases += sounds.Take().size();
  }
  EXPECT_EQ(phrases, 1u) << "the arrival, once";
  EXPECT_EQ(Pictogram(), PICTOGRAM_ARRIVAL);
  ui.Click(CLOSE_BUTTON);
  ASSERT_EQ(ui.ModalDepth(), 0);
}

TEST_F(Navigation, TheDemoOfARouteAlongOneRoadTellsItsArrivalOnEveryLap) {
  // At 60 m a lap takes several ticks, unlike the route of the test above, so here each lap has
  // its own announcement. One minute of driving must bring at least four.
  document.PlanRoute(At({200, 0}), At({260, 0}));
  Start(true);
  size_t phrases = 0;
  for (int tick = 0; tick < 120; ++tick) {
    ui.Advance(500);
    phrases += sounds.Take().size();
  }
  EXPECT_GE(phrases, 4u);
  ui.Click(CLOSE_BUTTON);
  ASSERT_EQ(ui.ModalDepth(), 0);
}

TEST_F(Navigation, ThePanelSaysWhyThereIsNoGuidanceInEveryLanguage) {
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    const std::string suffix = "-" + std::to_string(language);
    // The route planned by the fixture, or the arrival set in the pass before, would hide the
    // messages about what is missing.
    document->Unselect();
    Start(false);
    // From here on each step removes one reason and brings out the next: no port, no satellites,
    // no arrival, a vehicle off the road, a road without a way to the arrival, and at last
    // guidance.
    ui.Advance(500);
    EXPECT_TRUE(Says(Message(MSG_GPS_PORT_FAILED)));
    Receive(RmcLine(20, 20, 0, 0));
    EXPECT_TRUE(Says(Message(MSG_GPS_UNRELIABLE)));
    DriveTo({100, 150}, 90);
    EXPECT_TRUE(Says(Message(MSG_NO_ARRIVAL)));
    ui.SaveScreenshot("navigation-status" + suffix);
    document->SetArrival(document.OnRoad(At(DrivingSchool::END)));
    DriveTo({100, 150}, 90);
    EXPECT_TRUE(Says(Message(MSG_START_DRIVING)));
    DriveTo(DrivingSchool::ISLAND, 90);
    EXPECT_TRUE(Says(Message(MSG_NO_PATH_POSSIBLE)));
    DriveTo({700, -400}, 90);
    EXPECT_TRUE(Says(Message(MSG_GUIDANCE_METRES), NAVIGATION_FONT_MEDIUM));

    ui.Click(ON_MAP);
    ui.SaveScreenshot("navigation-menu" + suffix);
    for (const int message :
         {MSG_MENU_SELECT_ARRIVAL, MSG_DISABLE_SOUND, MSG_MENU_GPS_PARAMETERS}) {
      EXPECT_TRUE(ui.Shows(Text(message))) << Text(message);
    }
    ui.Click(Text(MSG_CLOSE));
    ui.Click(CLOSE_BUTTON);
    // The navigation switched the receiver on itself, so it also switches it off. One that was on
    // beforehand stays on, as the next test checks.
    EXPECT_FALSE(GetGpsReceiver().IsActive());
  }
}

TEST_F(Navigation, FollowsTheReceiverHeadingUpAndReroutesADetour) {
  GetGpsReceiver().Enable(true);
  Start(false);
  // The position is 8 m off the street and is drawn onto it. The map turns against the course, so
  // driving east gives -90 degrees.
  DriveTo({100, 8}, 90.5);
  ExpectCentre({100, 0});
  EXPECT_EQ(document->GetRotationDegrees(), -90);
  EXPECT_TRUE(Says("300", NAVIGATION_FONT_LARGE) && Says("North Lane") && Says("2 km") &&
              Says("9"));
  EXPECT_TRUE(Says("Start Street/D1", NAVIGATION_FONT_SMALL, HEIGHT - 75));
  // A course only slightly different leaves the map still, which spares the user a trembling
  // picture: 105.5 changes nothing, while 106.5 turns it to -106.
  DriveTo({110, 0}, 105.5);
  EXPECT_EQ(document->GetRotationDegrees(), -90);
  DriveTo({120, 0}, 106.5);
  EXPECT_EQ(document->GetRotationDegrees(), -106);

  const auto first_route = document->GetRoute();
  // This is beyond the turn into North Lane, so the old route no longer fits and another must be
  // found.
  DriveTo({500, 0}, 90);
  EXPECT_NE(document->GetRoute(), first_route);
  EXPECT_TRUE(Says("Back Lane"));

  // With the port gone and ten seconds past, the panel must drop the old satellite count too and
  // not go on showing the 9.
  port->plugged_in = false;
  ui.Advance(10'000);
  Receive("");
  EXPECT_TRUE(Says(Message(MSG_GPS_PORT_FAILED)));
  EXPECT_FALSE(Says("9"));
  ui.Click(CLOSE_BUTTON);
  EXPECT_TRUE(GetGpsReceiver().IsActive());
}

TEST_F(Navigation, TheArrowStandsThreeQuartersDownAndTurnsWithTheMap) {
  // The map lies below the 75 rows of the panel. Its part of the height is 303 * 3 / 4 = 227 in
  // whole numbers, which puts the anchor at (200, 303).
  constexpr Point ANCHOR = {WIDTH / 2, 1 + 75 + (HEIGHT - 2 - 75 - 20) * 3 / 4};
  const auto points_to = [&](Point way) {
    const auto at = [&](int pixels) {
      return ui.PixelAt(ANCHOR + Point{way.x * pixels, way.y * pixels});
    };
    // The arrow is recognised by three pixels along the way it points: black at the anchor, white
    // 5 pixels on and black again at 11.
    return at(0) == RGB565_BLACK && at(5) == RGB565_WHITE && at(11) == RGB565_BLACK;
  };
  Start(false);
  DriveTo({100, 0}, 90);
  EXPECT_TRUE(points_to({0, -1}));
  // Eighteen presses of 5 degrees bring the map from -90 back to 0. The vehicle still heads east,
  // so the arrow now points right instead of up.
  for (int turned = 0; turned < 90; turned += 5) ui.Key(KEY_RIGHT);
  EXPECT_EQ(document->GetRotationDegrees(), 0);
  EXPECT_TRUE(points_to({1, 0}));
  EXPECT_FALSE(points_to({0, -1}));
}

TEST_F(Navigation, TheMenuLeadsToANewArrivalAndToTheReceiversSettings) {
  Start(false);
  DriveTo({100, 0}, 90);
  ASSERT_TRUE(Says("2 km"));

  ui.Click(ON_MAP);
  ui.Click(Text(MSG_MENU_SELECT_ARRIVAL));
  ui.Click("Place");
  // The kind of search may already be the street, in which case there is nothing to choose from
  // the list.
  if (!ui.Shows("Street")) {
    ui.Click(ui.FindText("Kind of search").value().TopLeft() + Point{100, 27});
    ClickPopupRow(ui, "Street");
  }
  ui.Type("back");
  ui.Click("Search");
  ui.Click("OK");
  ui.CloseWindow();  // neither a house number nor a crossing
  ASSERT_EQ(ui.ModalDepth(), 1);
  // The new arrival has dropped the old route, and another is calculated only when the next
  // position comes in.
  EXPECT_FALSE(document->GetRoute());
  DriveTo({110, 0}, 90);
  ASSERT_TRUE(document->GetRoute());
  EXPECT_EQ(document->GetRoute()->arrival.GetPoint(), At({400, -400}));
  // From (110, 0) it is 290 m to the turn and 400 m up to the arrival: 690 m, shown as 700.
  EXPECT_TRUE(Says("700 m"));

  ui.Click(ON_MAP);
  ui.Click(Text(MSG_MENU_GPS_PARAMETERS));
  ui.Click(Point{ui.Active()->GetRect().x0 + 20, ui.FindText("Test").value().Centre().y});
  ui.Click("Activated");
  EXPECT_FALSE(ui.Shows("Deactivated"));
  ui.Click("OK");
  DriveTo({200, 0}, 90);
  ExpectCentre({200, 0});
}

TEST_F(Navigation, ZoomsTowardsTheManoeuvreUnlessTheUserJustDid) {
  document->SetZoom(8);
  Start(false);
  // Gives the zoom after each position as one digit, so it suits only zooms below 10.
  const auto zooms_at = [&](Metres place, int ticks) {
    std::string zooms;
    for (int i = 0; i < ticks; ++i) {
      DriveTo(place, 90);
      zooms += std::to_string(document->GetZoom());
    }
    return zooms;
  };
  // The view reaches 227 pixels ahead: 363 m at zoom 4, 90 m at zoom 2.
  EXPECT_EQ(zooms_at({100, 0}, 10), "7766554444");
  // The turn is 300 m ahead at the first place, which zoom 4 still shows, and 50 m ahead at this
  // one, which fits zoom 2.
  EXPECT_EQ(zooms_at({350, 0}, 6), "443322");
  // The wheel and the key each zoom out by one, from 2 to 4. That choice is kept for a number of
  // positions before the approach to 2 starts again.
  ui.Wheel(-1);
  ui.Key(KEY_DOWN);
  EXPECT_EQ(zooms_at({350, 0}, 10), "4444444332");
}

// Stands in for the user who cancels at once: the first step reported is answered with false. The
// times are static because the factory is a plain function without an object to keep them in.
class CancelledProgress : public CProgress {
 public:
  static inline std::vector<uint32_t> begun;  // the tick counts

  static ObjectRef<CProgress> Begin(int /*maximum*/, const char* /*title*/) {
    begun.push_back(OsTickCount());
    return MakeRef<CancelledProgress>();
  }
  bool SetProgress(int /*value*/) override { return false; }
};

using NavigationInTheCountry = SettingsFixture;

TEST_F(NavigationInTheCountry, ACancelledCalculationIsNotBegunAgainForFiveSeconds) {
  const TestMap map = TestMap::Sample();
  const OpenDocument document(map);
  const Point centre = document->GetCenter();
  ASSERT_TRUE(document.PlanRoute(centre, centre + Point{20'000, 20'000}));
  // The route was calculated just now by PlanRoute. This makes the calculator do its work again
  // instead of relying on what it already has.
  document->GetRouteCalculator().Invalidate();
  const ProgressFactory previous = SetProgressFactory(CancelledProgress::Begin);
  ui.Start([&] { RunNavigation(document.Get(), true); });
  ui.Advance(500);
  // The demonstration follows the route until other options ask for a new one.
  EXPECT_THAT(CancelledProgress::begun, ElementsAre());
  ui.RightClick({100, 40});
  ui.Click("Parameters...");
  // Changing the speed unit is enough to make the options differ, and that is what asks for a new
  // route.
  ui.Click("Path");
  ui.Click("Km/h");
  ui.Click("Mph");
  ui.Click("OK");
  const std::vector<uint32_t>& begun = CancelledProgress::begun;
  // Runs until a second calculation has begun, and gives up after 40 ticks so that a failure
  // cannot hang the test.
  for (int tick = 0; tick < 40 && begun.size() < 2; ++tick) ui.Advance(500);
  ASSERT_EQ(begun.size(), 2u);
  EXPECT_FALSE(document->GetRoute());
  // The next tick after the hold; ticks come 500 to 625 ms apart.
  EXPECT_GE(begun[1] - begun[0], 5000u);
  EXPECT_LT(begun[1] - begun[0], 5625u);

  // Puts the real progress back, without which the next calculation would be cancelled as well.
  // The time that follows is longer than the hold, so the route is then found.
  SetProgressFactory(previous);
  ui.Advance(5500);
  EXPECT_TRUE(document->GetRoute());
  ui.SaveScreenshot("navigation-country");
  // Ends the navigation while the document and the map, which are local here, still exist.
  ui.Quit();
}

TEST_F(Navigation, TheMenuPausesTheDemoAndOnlyChangedOptionsRestartGuidance) {
  Start(true);
  ui.Advance(2000);
  const Point before = document->GetCenter();
  const auto route = document->GetRoute();
  ui.Click(ON_MAP);
  // Far longer than any tick, and yet the centre must be where it was: the demo stands still while
  // its menu is open.
  ui.Advance(20'000);
  ui.Click("Disable the sound");
  ui.Advance(500);
  EXPECT_FALSE(settings.soundOn);
  EXPECT_EQ(document->GetCenter(), before);
  ui.SaveScreenshot("navigation-silent");

  // The dialog is accepted twice, at first untouched and then with another unit. Only the second
  // time may the route be replaced.
  for (const bool change : {false, true}) {
    ui.RightClick({100, 40});
    ui.Click("Parameters...");
    ui.Click("Path");
    if (change) ui.Click("Km/h");
    if (change) ui.Click("Mph");
    ui.Click("OK");
    ui.Advance(500);
    EXPECT_TRUE(document->GetRoute());
    EXPECT_EQ(document->GetRoute() != route, change);
  }
}

}  // namespace
}  // namespace tarnwick
