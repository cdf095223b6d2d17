/*
 * Runs the dialogs that add, list, edit and describe points of interest on a simulated desktop and
 * compares what they store with what was entered. The fixture holds a POI model and the desktop;
 * Stored reads the model back as a map by longitude, so the POIs of a test need different x
 * values. Restart on the model is followed by another look at the data, which shows that changes
 * outlast the running model. The message language is global and is set to English before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "dialogs/poi/add_poi_dialog.h"
#include "dialogs/poi/poi_info_dialog.h"
#include "dialogs/poi/poi_type_dialog.h"
#include "dialogs/poi/poi_types_dialog.h"
#include "foundation/locale/messages.h"
#include "gui/controls/list_view.h"
#include "gui/services/progress_dialog.h"
#include "platform/window/keys.h"
#include "popup_rows.h"
#include "support/gui/test_desktop.h"
#include "support/maps/scoped_poi_model.h"
#include "support/maps/test_map.h"
#include "support/printers.h"
#include "support/run_tool.h"
#include "support/scoped_program_folder.h"

namespace tarnwick {
namespace {

// By longitude: the name of the POI and that of its category.
using PoiListing = std::map<int, std::pair<std::string, std::string>>;

class PoiDialogs : public testing::Test {
 protected:
  PoiDialogs() { SetMessageLanguage(LANGUAGE_ENGLISH); }
  ~PoiDialogs() override { SetMessageLanguage(LANGUAGE_ENGLISH); }

  // In the dialog that adds a POI.
  void ChooseCategory(const std::string& row) {
    // This position in the dialog is the category field; the click opens its list as a popup, in
    // which the row is then looked up.
    ui.Click(*ui.Active(), {100, 48});
    ClickPopupRow(ui, row);
  }

  PoiListing Stored() {
    PoiListing listing;
    pois->GetStore()->GetTree().ForEachInRect(POI_WORLD, [&](int32_t id) {
      const Poi poi = pois->GetPoi(id);
      listing[poi.position.x] = {ToUtf8(poi.name), ToUtf8(pois->GetName(poi.category))};
    });
    return listing;
  }

  // Members are destroyed in reverse order, so the desktop goes before the model that its dialogs
  // work on.
  ScopedPoiModel pois;
  TestDesktop ui;
};

TEST_F(PoiDialogs, RandomAdditionsAndSuppressionsAgreeWithAModel) {
  // A fixed seed and plain remainders give the same sequence on any platform, so a failing step
  // can be repeated.
  std::mt19937 random(3);
  std::vector<std::string> categories = {"Airport"};
  PoiListing model;
  // The step serves as longitude, as part of the name and as key of the expected listing, so no
  // two additions collide.
  for (int step = 10; step < 60 && !HasFailure(); ++step) {
    const bool confirm = random() % 4 != 0;
    std::string category = categories[random() % categories.size()];
    // Steps 14, 19, 24 and so on to 59 suppress a category; the others add a POI.
    if (step % 5 == 4) {
      ui.Start(RunPoiTypesDialog);
      ui.Click(category);
      EXPECT_EQ(ui.Find("Modify")->IsEnabled(), category != "Airport");
      ui.Click("Suppress");
      ui.Click(confirm ? "Yes" : "No");
      ui.CloseWindow();
      if (!confirm) continue;
      std::erase_if(model, [&](const auto& poi) { return poi.second.second == category; });
      // Suppressing Airport removes its POIs, but the built-in category itself stays and can be
      // chosen again.
      if (category != "Airport") std::erase(categories, category);
    } else {
      ui.Start([&] { RunAddPoiDialog({step, 0}); });
      ui.Type("Spot " + std::to_string(step));
      // An existing category is chosen first, so that cancelling the new one below leaves a known
      // choice in the field.
      ChooseCategory(category);
      if (categories.size() < 6 && random() % 2) {
        ChooseCategory("(New...)");
        ui.Type("A" + std::to_string(step));
        const bool created = random() % 3 != 0;
        ui.Click(created ? "OK" : "Cancel");
        // A created category stays even if the POI is then cancelled, so it joins the list before
        // that is decided.
        if (created) categories.push_back(category = "A" + std::to_string(step));
      }
      ui.Click(confirm ? "OK" : "Cancel");
      if (confirm) model[step] = {"Spot " + std::to_string(step), category};
    }
    if (step % 7 == 0) pois.Restart();
    EXPECT_EQ(ui.ModalDepth(), 0);
    EXPECT_EQ(Stored(), model);
  }
}

TEST_F(PoiDialogs, TheLastCategoryIsProposedAndWhatIsShownIsStored) {
  const int32_t huts = pois->AddCategory(CopyDefaultPoiIcon(), "Huts");
  pois->AddCategory(CopyDefaultPoiIcon(), "Wells");
  pois->AddPoi({{1, 0}, huts, ""});
  ui.Start([] { RunAddPoiDialog({2, 0}); });
  ui.Click("OK");
  EXPECT_EQ(Stored()[2].second, "Huts");

  // Huts takes its two POIs along, at longitudes 1 and 2, which is why the listing below holds
  // just the third.
  ASSERT_TRUE(pois->DeleteCategory(huts, nullptr));
  const std::string proposed = ToUtf8(pois->GetName(0));
  ui.Start([] { RunAddPoiDialog({3, 0}); });
  EXPECT_TRUE(ui.Shows(proposed));
  ui.Click("OK");
  EXPECT_EQ(Stored(), (PoiListing{{3, {"", proposed}}})) << "not Wells, which took over the id";
}

TEST_F(PoiDialogs, ACancelledSuppressionMovesNoPoi) {
  const int32_t first = pois->AddCategory(CopyDefaultPoiIcon(), "A first");
  const int32_t second = pois->AddCategory(CopyDefaultPoiIcon(), "A second");
  // Even numbers go to the first category and odd ones to the second, 750 each.
  for (int i = 0; i < 1500; ++i) pois->AddPoi({{i * 1000, i}, i % 2 ? second : first, ""});
  const PoiListing before = Stored();

  const ProgressFactory factory = SetProgressFactory(ShowProgressInDialog);
  // The click is set up before the suppression begins, since it has to happen while the progress
  // dialog is up.
  ui.WhileBusy([&] { ui.Click("Cancel"); });
  ui.Start(RunPoiTypesDialog);
  ui.Click("A first");
  ui.Click("Suppress");
  ui.Click("Yes");
  EXPECT_TRUE(ui.ShowsMessage(MSG_SUPPRESSION_CANCELLED));
  ui.Click("OK");
  ui.CloseWindow();
  SetProgressFactory(factory);

  const PoiListing after = Stored();
  // Some POIs of the first category may already be gone, but what is left must match its old entry
  // exactly; a POI that changed place or category would not be found. The comparison needs sorted
  // ranges, which maps are.
  EXPECT_TRUE(std::ranges::includes(before, after));
  EXPECT_EQ(
      std::ranges::count_if(after, [](const auto& poi) { return poi.second.second == "A second"; }),
      750);
}

TEST_F(PoiDialogs, TheListOfTypesScrollsWithTheWheelAndTheKeys) {
  ui.Start(RunPoiTypesDialog);
  auto& list = *ui.ChildAt<CListView>(*ui.Active(), {60, 20});
  // The keys below take the first row from 1 to 2, 3 and back to 2. If the list stopped at 2, the
  // last step would end at 1.
  ASSERT_GT(list.GetMaxFirstRow(), 2);
  ui.Click(list, {60, 10});
  ui.Wheel(-1);
  EXPECT_EQ(list.GetFirstRow(), 1);
  ui.Key(KEY_DOWN);
  ui.Key(KEY_DOWN);
  ui.Key(KEY_UP);
  EXPECT_EQ(list.GetFirstRow(), 2);
  EXPECT_EQ(list.GetSelectedRow(), 0) << "the keys scroll and leave the selection";

  // Back from a dialog of its own, the list has the focus again.
  ui.Click("Add");
  ui.Click("Cancel");
  ui.Wheel(1);
  EXPECT_EQ(list.GetFirstRow(), 1);
  ui.CloseWindow();
}

TEST_F(PoiDialogs, AnIconComesFromABitmapOfTheRightSize) {
  const TempFolder folder;
  const ScopedProgramFolder program_folder(folder);
  for (const std::string size : {"16", "32"}) {
    const std::string path = folder.Native("red" + size + ".bmp");
    ASSERT_TRUE(RunTool({"convert", "-size", size + "x" + size, "xc:red", "bmp3:" + path}));
  }
  // Two letters form the signature of a bitmap, with no header behind them.
  WriteFileText(folder.Native("broken.bmp"), "BM");
  const auto choose = [&](const char* file) {
    ui.Click("Change icon ...");
    ui.Click(file);
    ui.Click("OK");
  };

  ui.Start(RunPoiTypesDialog);
  ui.Click("Add");
  ui.Type("A red");
  choose("red16.bmp");
  choose("red32.bmp");
  EXPECT_TRUE(ui.ShowsMessage(MSG_WRONG_BITMAP_SIZE));
  ui.Click("OK");
  choose("broken.bmp");
  EXPECT_FALSE(ui.ShowsMessage(MSG_WRONG_BITMAP_SIZE)) << "a file that is no bitmap says nothing";
  // No message is open, so this OK closes the type dialog, whereas the one after red32.bmp closed
  // the message.
  ui.Click("OK");
  ui.Click("A red");
  ui.Click("Modify");
  // The text is added behind the existing name: "A red" becomes "A redder".
  ui.Type("der");
  ui.Click("OK");
  ui.CloseWindow();

  pois.Restart();
  EXPECT_EQ(pois->GetName(-1), "A redder");
  // Pure red in 16-bit colour has its upper five bits set, 31 << 11 = 0xF800. It shows that the
  // two refused files left the first icon in place.
  EXPECT_EQ(pois->GetIcon(-1)->Pixel(15, 15), 0xF800);
}

TEST_F(PoiDialogs, InformationNamesThePlaceAndCaptionsFitInEveryLanguage) {
  MapSketch sketch;
  sketch.Cell("Ashford", {-500, -500}, {500, 500}, sketch.Region("Midshire"));
  const TestMap map(sketch);
  const Point position = pois.Position(sketch.Degrees({0, 0}));
  pois->AddPoi({position, 3, "Fair"});

  for (int language = 0; language < LANGUAGE_COUNT; ++language) {
    SetMessageLanguage(language);
    const auto look = [&](const char* name, std::initializer_list<int> messages) {
      ui.SaveScreenshot(name + std::to_string(language));
      for (const int id : messages)
        EXPECT_TRUE(ui.Shows(ToUtf8(Message(id)))) << ToUtf8(Message(id));
    };
    PoiInfoResult result;
    ui.Start([&] { result = RunPoiInfoDialog(map.Database(), 1); });
    look("poi-info", {MSG_TITLE_POI_INFORMATION, MSG_CENTRE_POI, MSG_DELETE_POI});
    EXPECT_TRUE(ui.Shows("Ashford") && ui.Shows("Midshire") && !ui.Shows("World"));
    ui.Click(ToUtf8(Message(MSG_DELETE_POI)));
    // The dialog only reports the wish to delete; the POI remains and is shown again in the next
    // language.
    EXPECT_EQ(result.action, POI_ACTION_DELETE);
    EXPECT_EQ(result.position, position);
    // Going from map to POI coordinates and back may round by one unit.
    EXPECT_LE(PointDistance(result.point, map.At(0, 0)), 1);

    ui.Start(RunPoiTypesDialog);
    ui.Click(*ui.Active(), {60, 20});
    look("poi-types", {MSG_TITLE_POI_TYPES, MSG_ADD, MSG_SUPPRESS});
    ui.Click(ToUtf8(Message(MSG_ADD)));
    look("poi-type", {MSG_TITLE_NEW_POI_TYPE, MSG_CHANGE_ICON});
    // The first call closes the type dialog, the second the list beneath it.
    ui.CloseWindow();
    ui.CloseWindow();
    ui.Start([&] { RunAddPoiDialog({1, 1}); });
    ui.Click(*ui.Active(), {100, 48});
    look("poi-add", {MSG_TITLE_ADD_POI});
    // Escape closes the open category list, so that the next call closes the dialog.
    ui.Key(KEY_ESCAPE);
    ui.CloseWindow();
  }
}

}  // namespace
}  // namespace tarnwick
