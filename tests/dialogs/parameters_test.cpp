/*
 * Drives the route parameters dialog and the GPS dialog with simulated clicks, keys and drags,
 * then checks the settings, the document, the sound volume and the GPS receiver. Open and OpenGps
 * start a dialog and turn to a page; the dialog stays open while Choose and Retype work on what it
 * shows. The value of accepted is written when the dialog ends, so it is read after the closing
 * click. Fields are found by the text they show at that moment, so each step depends on the values
 * left by the one before.
 */
#include <gmock/gmock.h>

#include "dialogs/parameters/gps_parameters_dialog.h"
#include "dialogs/parameters/parameters_dialog.h"
#include "dialogs/settings_fixture.h"
#include "engine/document/map_document.h"
#include "foundation/locale/built_in_images.h"
#include "support/maps/test_map.h"
#include "support/nmea_line.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Parameters : public SettingsFixture {
 protected:
  // The dialog is still running when this returns, so from_navigation is captured by copy; a
  // reference to the parameter would dangle.
  void Open(const std::string& page, bool from_navigation = false) {
    ui.Start([=, this] { accepted = EditParameters(document, from_navigation); });
    ui.Click(page);
  }
  void OpenGps(const std::string& page, bool allow_switching = true) {
    ui.Start([=] { RunGpsParametersDialog(allow_switching); });
    // The dialog's caption reads "GPS" too.
    const Point test_tab = ui.FindText("Test").value().Centre();
    // The GPS tab is clicked by position, 20 pixels in from the dialog's left edge and level with
    // the Test tab, because a search for its text could hit the caption.
    ui.Click(page == "Test" ? test_tab : Point{ui.Active()->GetRect().x0 + 20, test_tab.y});
  }
  void Choose(const std::string& shown, const std::string& wanted) {
    ui.Click(shown);
    ui.Click(wanted);
  }
  // Into the number field of the page, which has the focus.
  void Retype(const std::string& number) {
    ui.Key(KEY_END);
    // Three backspaces clear a number of up to three digits; a longer one would keep its leading
    // digits.
    for (int i = 0; i < 3; ++i) ui.Key(KEY_BACKSPACE);
    ui.Type(number);
  }

  CMapDocument document;
  bool accepted = false;
};

TEST_F(Parameters, SpeedsAreEditedByRoadClassAndConvertedWithTheUnit) {
  Open("Path");
  Choose("Km/h", "Mph");
  ui.Click("OK");
  EXPECT_THAT(settings.routeOptions.speeds, ElementsAre(22, 34, 40, 43, 56, 68));

  Open("Path");
  Retype("919");  // over the limit of 90 mph from its second digit on
  Choose("Highways", "Streets");
  Retype("50");
  Choose("Mph", "Km/h");
  ui.Key(KEY_END);  // takes the caret off the digits
  EXPECT_TRUE(ui.Shows("80"));
  ui.Click("OK");
  // Miles become kilometres by a factor of about 1.609: 22 gives 35, 40 gives 64, 43 gives 69 and
  // 56 gives 90. The second entry comes from the 50 typed for Streets, hence 80 and not the 55
  // that the earlier 34 would give.
  EXPECT_THAT(settings.routeOptions.speeds, ElementsAre(35, 80, 64, 69, 90, 35));

  Open("Path");
  // This click needs Streets to be showing, so the road class left at OK must come back when the
  // dialog is opened again.
  Choose("Streets", "Highways");
  ui.Click("Cancel");
}

TEST_F(Parameters, OnlyWhatAppliesCanBeChosen) {
  Open("Path");
  Choose("Complete", "Limited");
  Choose("Car", "Pedestrian");
  ui.Click("Km/h");
  EXPECT_FALSE(ui.Shows("Mph"));
  ui.Click("OK");
  // Comparing the whole structure also catches a change to an option that the test did not touch.
  EXPECT_EQ(settings.routeOptions,
            (RouteOptions{.vehicle = VEHICLE_PEDESTRIAN, .calculationExtent = EXTENT_LIMITED}));
  EXPECT_TRUE(document.IsPedestrian());

  Open("Path", true);
  const CWidget* dialog = ui.Active();
  // Limited has to come last: its list opens and becomes the active window, whereas clicks on the
  // other two must leave the dialog itself active.
  for (const std::string box : {"Pedestrian", "Quickest path", "Limited"}) {
    ui.Click(box);
    EXPECT_EQ(ui.Active() != dialog, box == "Limited") << box;
  }
}

TEST_F(Parameters, TickedCategoriesAreShownAfterOkAndThePageIsRemembered) {
  const auto model = GetPoiCategoryModel();
  const auto* icon = reinterpret_cast<const uint8_t*>(BuiltInPoiIcon(0));
  // The bytes are the bitmap header followed by 16 by 16 pixels of two bytes, 512 in all.
  const CByteArray bytes(std::span(icon, sizeof(ResourceBitmap) + 16 * 16 * 2));
  const int32_t bakeries = model->AddCategory(bytes, "Bakeries");
  const std::string airport = Text(MSG_POI_AIRPORT);

  Open("POI");
  EXPECT_LT(ui.FindText(airport).value().y0, ui.FindText("Bakeries").value().y0);
  ui.Click(airport);
  ui.Click("OK");
  // Airport is bit 0 of the mask. The visibility of an added category is asked of the model
  // instead.
  EXPECT_EQ(settings.poiVisibilityMask, 1u);
  EXPECT_TRUE(model->IsVisible(bakeries));

  // No page is clicked here, so the All button is found only if the dialog opens on the POI page
  // again.
  ui.Start([&] { EditParameters(document, false); });
  ui.Click("All");
  // All has ticked Bakeries too, so this click unticks it and leaves the mask with its built-in
  // bits set; with three such categories that would be (1 << 3) - 1 = 7.
  ui.Click("Bakeries");
  ui.Click("OK");
  EXPECT_EQ(settings.poiVisibilityMask, (1u << BUILT_IN_CATEGORY_COUNT) - 1);
  EXPECT_FALSE(model->IsVisible(bakeries));

  Open("POI");
  ui.Click("None");
  ui.Click("OK");
  EXPECT_EQ(settings.poiVisibilityMask, 0u);
}

TEST_F(Parameters, TheVolumeAppliesAtOnceAndCancelTakesAllBack) {
  TempFolder folder;
  const ScopedProgramFolder program_folder(folder);
  std::filesystem::copy(BuiltDataPath("speech"), folder.Native("speech"));
  // The cancelled round goes first, because it puts back "Activated" and the full volume, from
  // which the second round starts.
  for (const bool keep : {false, true}) {
    Open("Sound");
    Choose("Activated", "Deactivated");
    const Rect test = ui.Find("Test")->GetRectOnDesktop();
    ui.Drag({test.x0 - 14, test.Centre().y}, {test.x0 - 100, test.Centre().y});
    // Read while the dialog is still open: the drag alone has changed the system volume, before OK
    // or Cancel.
    const uint32_t volume = OsGetVolume();
    EXPECT_LT(volume, OsMaxVolume() * 3 / 4);
    // The sample is heard even though the sound has just been set to Deactivated.
    ui.Click("Test");
    EXPECT_THAT(sounds.Take(), testing::Contains(testing::Field(
                                   &RecordedSound::samples, testing::SizeIs(testing::Gt(8000)))));
    ui.Click(keep ? "OK" : "Cancel");
    EXPECT_EQ(accepted, keep);
    EXPECT_EQ(settings.soundOn, !keep);
    EXPECT_EQ(OsGetVolume(), keep ? volume : OsMaxVolume());
    EXPECT_EQ(settings.volume, OsGetVolume());
  }
  EXPECT_TRUE(std::filesystem::exists(folder.Native("speech/RightMiddleTurn.wav")));
}

TEST_F(Parameters, GpsSettingsReachTheReceiverAtOnce) {
  const CGpsReceiver& receiver = GetGpsReceiver();
  OpenGps("GPS");
  Choose("Deactivated", "Activated");
  Choose("4800 bauds", "115200 bauds");
  Retype("12");
  // Empty input gives the receiver a turn without any data, after which the port shows the new
  // number and rate.
  Receive("");
  EXPECT_EQ(port->port_number, 12);
  EXPECT_EQ(port->baud_rate, 115200);
  // Satellite parsing is on while the dialog is open and off again once it has closed.
  EXPECT_TRUE(receiver.GetSatelliteParsing());
  ui.Click("OK");
  EXPECT_FALSE(receiver.GetSatelliteParsing());

  OpenGps("GPS", false);
  EXPECT_EQ(receiver.GetState(), GPS_STATE_PORT_OPEN);
  ui.Click("Activated");
  EXPECT_FALSE(ui.Shows("Deactivated"));
}

// Five satellites are in view, 14, 02, 12, 01 and 27, and the GSA sentence uses three of them for
// a 2D fix, hence "SAT: 3" and "FIX: 2D". The RMC line gives 3.5 and 46.25 degrees, shown as 3°30'
// and 46°15', and 27.1 knots, which times 1.852 is 50 km/h.
const std::string SKY = NmeaLine("GPGSV,2,1,05,14,40,083,46,02,17,308,99,12,07,344,,01,1,1,25") +
                        NmeaLine("GPGSV,2,2,05,27,40,083,38") +
                        NmeaLine("GPGSA,A,2,14,02,27,,,,,,,,,,2.5,1.3,2.1") +
                        RmcLine(3.5, 46.25, 27.1, 270);

TEST_F(Parameters, TheGpsTestPageFollowsTheReceiver) {
  OpenGps("Test");
  EXPECT_TRUE(ui.Shows("NO GPS") && ui.Shows("NO FIX"));
  GetGpsReceiver().Enable(true);
  Receive(SKY);
  for (const char* text :
       {"Port: COM1", "SAT: 3", "FIX: 2D", "27", "3°30'E", "46°15'N", "270°", "50 Km/h"}) {
    EXPECT_TRUE(ui.Shows(text)) << text;
  }
  EXPECT_TRUE(ui.IsScreenUpToDate());
  GetGpsReceiver().Enable(false);
  // The page must also drop the old position once the receiver is off, not merely change its
  // status text.
  Receive("");
  EXPECT_TRUE(ui.Shows("NO GPS"));
  EXPECT_FALSE(ui.Shows("46°15'N"));
}

TEST_F(Parameters, EveryPageCanBeReadInEveryLanguage) {
  GetGpsReceiver().Enable(true);
  GetGpsReceiver().SetPort(20, 7);
  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    const auto expect_page = [&](const std::string& name, const std::vector<std::string>& texts) {
      ui.SaveScreenshot("parameters-" + name + "-" + std::to_string(language));
      for (const std::string& text : texts) EXPECT_TRUE(ui.Shows(text)) << text;
    };
    Open(Text(MSG_PATH));
    expect_page("path", {Text(MSG_VEHICLE) + ":", Text(MSG_CALCULATION_KIND) + ":",
                         Text(MSG_CALCULATION_EXTENT) + ":", Text(MSG_ROUTE_KIND) + ":",
                         Text(MSG_SPEED) + ":", Text(MSG_QUICKEST_PATH), Text(MSG_KM_PER_HOUR)});
    int shown = MSG_HIGHWAYS;
    for (const int road_class : {MSG_MAIN_ROADS, MSG_OTHER_MAJOR_ROADS, MSG_SECONDARY_ROADS,
                                 MSG_SMALLER_STREETS, MSG_HIGHWAYS}) {
      // The exchange yields the class now showing, which is the text to click, and stores the next
      // one. The round ends on highways, where it began.
      Choose(Text(std::exchange(shown, road_class)), Text(road_class));
    }
    Choose(Text(MSG_QUICKEST_PATH), Text(MSG_SHORTEST_PATH));
    EXPECT_TRUE(ui.Shows(Text(MSG_SHORTEST_PATH)));
    ui.Click("POI");
    expect_page("poi", {Text(MSG_DISPLAY_POIS), Text(MSG_ALL), Text(MSG_NONE)});
    ui.Click(Text(MSG_SOUND));
    expect_page("sound", {Text(MSG_SOUND) + ":", Text(MSG_VOLUME) + ":", Text(MSG_CANCEL)});
    // Cancel discards the shortest path chosen above, so the next language finds the quickest path
    // showing again.
    ui.Click(Text(MSG_CANCEL));

    OpenGps("GPS");
    expect_page("gps", {Text(MSG_PORT) + ":", Text(MSG_ACTIVATED), "115200 bauds"});
    ui.Click("Test");
    Receive(SKY + RmcLine(123.987654, 46.987654, 60, 135));
    expect_page("test", {Text(MSG_PORT) + ": COM20", "SAT: 3"});
    ui.Click(Text(MSG_OK));
  }
}

}  // namespace
}  // namespace tarnwick
