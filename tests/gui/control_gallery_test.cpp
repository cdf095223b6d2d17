/*
 * Lays out one form full of controls in enabled, disabled, selected and scrolled states, then
 * checks that their texts can be read on the screen and that no pixel is out of date. The Add
 * methods fill the form in bands from top to bottom, and the test calls them before it clicks,
 * takes the picture and searches it. Control creation goes through Add, which also keeps the
 * controls alive.
 */
#include "foundation/locale/built_in_images.h"
#include "gui/control_test.h"
#include "gui/controls/button.h"
#include "gui/controls/combo_box.h"
#include "gui/controls/option_button.h"
#include "gui/controls/pane_pair.h"
#include "gui/controls/status_bar.h"
#include "gui/controls/tab_bar.h"
#include "gui/controls/zoom_bar.h"

namespace tarnwick {
namespace {

// Every control in its main states. TARNWICK_SCREENSHOTS keeps the picture.
class ControlGallery : public testing::Test {
 protected:
  template <typename T, typename... Args>
  T& Add(int x, int y, int width, int height, Args... args) {
    // A parent does not keep its children alive; the reference does. Without the copy in
    // `controls` the control would be gone when Add returns, and the returned reference would
    // dangle.
    const auto control = owner.MakeChild<T>(args...);
    control->Place(x, y, width, height);
    controls.push_back(control);
    return *control;
  }

  void AddButtons() {
    // The row at 8 is enabled, the same row at 38 disabled.
    for (const int y : {8, 38}) {
      const bool enabled = y == 8;
      Add<CTextButton>(8, y, 75, 25, "Cancel").SetEnabled(enabled);
      for (const ArrowDirection direction : {ARROW_UP, ARROW_DOWN, ARROW_LEFT, ARROW_RIGHT}) {
        // The direction's value doubles as the column: a step of one moves the arrow 18 pixels,
        // its width of 16 and a gap of 2.
        Add<CArrowButton>(90 + 18 * direction, y + 4, 16, 16, direction).SetEnabled(enabled);
      }
      int x = 170;
      for (const int icon : {TOOLBAR_ICON_OPEN, TOOLBAR_ICON_WRENCH, TOOLBAR_ICON_EXPORT}) {
        auto& button = Add<CImageButton>(x, y, 22, 22, ToolbarIcon(icon));
        button.SetEnabled(enabled);
        button.SetToggleMode(true);
        button.SetToggled(enabled && icon == TOOLBAR_ICON_EXPORT);
        x += 24;
      }
      Add<CCheckBox>(255, y + 4, 70, 15, "Polygons").SetChecked(enabled);
      Add<CRadioButton>(335, y + 4, 70, 15, "Quickest").SetChecked(enabled);
    }
  }

  void AddFieldsAndLists() {
    auto& field = Add<CEditField>(8, 72, 120, 21);
    field.SetText("Harbour Way");
    field.SelectAll();
    Add<CNumberField>(136, 72, 50, 21).SetRange(0, 200, 130);
    const CStringArray towns = {"Ashby",   "Brigg",   "Crowle", "Dunholme-by-the-Water",
                                "Epworth", "Fulbeck", "Goxhill"};
    auto& list = Add<CStringListView>(8, 100, 120, 80);
    list.SetItems(towns);
    list.SetSelectedRow(1);
    Add<CStringListView>(136, 100, 100, 80, WIDGET_BORDER_SUNKEN, false).AddItem("Hemswell");
    Add<CComboBox>(250, 72, 150, 21, towns).SetSelection(2);
  }

  void AddContainers() {
    for (const bool below : {false, true}) {
      // Pages are made 1 by 1 and not sized again here, as their place is up to the tab bar. The
      // same goes for the panes below.
      auto& tabs = Add<CTabBar>(below ? 146 : 8, 200, 130, 60, below);
      for (const char* caption : {"Path", "POI", "Sound"}) {
        tabs.AddPage(&Add<CFillPanel>(0, 0, 1, 1), caption);
      }
      // As an index, false is page 0 and true is page 1, so the two bars show different pages
      // selected.
      tabs.SelectPage(below);
    }
    CWidget* left = &Add<CFillPanel>(0, 0, 1, 1, WIDGET_BORDER_SUNKEN);
    CWidget* right = &Add<CFillPanel>(0, 0, 1, 1, WIDGET_BORDER_SUNKEN);
    Add<CVerticalPanePair>(284, 200, 116, 60, left, right, SplitLimits()).SetMode(PANES_BOTH);
  }

  void AddBars() {
    for (const TickStyle style : {TICKS_BELOW, TICKS_NONE, TICKS_ABOVE}) {
      auto& slider = Add<CSlider>(8 + 134 * style, 268, 124, 24);
      slider.SetTickStyle(style);
      slider.SetPosition(3);
    }
    // The values 22 and -180 are looked for as text in the test.
    Add<CZoomBar>(0, 298, 410, 28).SetMode(ZOOMBAR_ZOOM, 22);
    Add<CZoomBar>(0, 326, 410, 28).SetMode(ZOOMBAR_ROTATION, -180);
    Add<CStatusBar>(0, 354, 410, 22);
  }

  TestDesktop ui{410, 376};
  CControlOwner owner{ui.Desktop()};
  // Declared last, so the controls are destroyed before their owner and the desktop.
  std::vector<ObjectRef<CWidget>> controls;
};

TEST_F(ControlGallery, ShowsEveryTextWholeAndLeavesNoStalePixel) {
  AddButtons();
  AddFieldsAndLists();
  AddContainers();
  AddBars();
  // The point falls in the combo box, which spans 250 to 399 by 72 to 92, so its list is part of
  // the picture.
  ui.Click({260, 80});
  ui.SaveScreenshot("control_gallery");
  for (const char* text : {"Cancel", "Polygons", "Quickest", "Harbour Way", "130", "Brigg",
                           "Hemswell", "Goxhill", "Path", "Sound", "22", "-180"}) {
    EXPECT_TRUE(ui.Shows(text)) << text;
  }
  EXPECT_TRUE(ui.IsScreenUpToDate());
}

}  // namespace
}  // namespace tarnwick
