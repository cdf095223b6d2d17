/*
 * Checks the parts of the interface made for a small screen: dialog frames, the wait panel, two
 * on-screen keyboards and the tab that shows them. Taps go through a 240 x 320 test desktop to an
 * edit field that holds the focus, and the field's text tells what a key did. That text carries
 * over from one Tap() to the next within a test.
 */
#include <gmock/gmock.h>

#include "foundation/core/code_page.h"
#include "gui/controls/edit_field.h"
#include "gui/services/dialog.h"
#include "gui/services/host_services.h"
#include "gui/services/keyboard_panel.h"
#include "support/gui/recording_widget.h"
#include "support/gui/test_desktop.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class HandheldDialog : public testing::Test {
 protected:
  HandheldDialog() {
    field.Place(10, 10, 200, 20);
    dialog.Place(0, 0, 240, 320);
    field.SetFocus();
  }
  // One test switches this global to QWERTY, while another expects AZERTY from the start.
  ~HandheldDialog() override { KeyboardLayout = KEYBOARD_AZERTY; }

  // Each key as its column and row, on a grid of `columns` x `rows`.
  std::string Tap(const CWidget& keyboard, Point grid, std::initializer_list<Point> keys) {
    for (const Point key : keys) {
      // Aims two pixels inside the key's top left corner: column 6 of 10 on a width of 240 gives 6
      // * 240 / 10 + 2 = 146.
      ui.Click(keyboard, {key.x * keyboard.GetWidth() / grid.x + 2,
                          key.y * keyboard.GetHeight() / grid.y + 2});
    }
    return ToUtf8(field.GetText());
  }

  TestDesktop ui{240, 320};
  Recording<CModalForm> dialog{ui.Desktop(), 0};
  Recording<CEditField> field{&dialog, WIDGET_BORDER_SUNKEN};
};

TEST_F(HandheldDialog, TheSwitchDecidesOnFramesAndTheWaitPanel) {
  BusyIndicatorOn();
  EXPECT_EQ(ui.Active(), &dialog);
  BusyIndicatorOff();
  EXPECT_EQ(CDialog().GetFlags(), WIDGET_DIALOG_FRAME);

  HandheldLayout = true;
  EXPECT_EQ(CDialog().GetFlags(), 0u);
  EXPECT_EQ(CDialog(DialogFrame::KEEP).GetFlags(), WIDGET_DIALOG_FRAME);
  BusyIndicatorOn();
  BusyIndicatorOn();
  // Calls are counted: after two On and one Off the panel stays, even when the dialog is raised or
  // the window closed. The surplus Off further down changes nothing.
  BusyIndicatorOff();
  dialog.Raise();
  ui.CloseWindow();
  EXPECT_TRUE(ui.Shows("Please wait..."));
  BusyIndicatorOff();
  BusyIndicatorOff();
  EXPECT_EQ(ui.Active(), &dialog);
}

TEST_F(HandheldDialog, TheSmallKeyboardTypesCapitalsAndEdits) {
  CSmallKeyboard keyboard(&dialog);
  // The size is rounded down to whole keys: 245 / 8 gives 30 pixels a key, 240 in all, and 149 / 6
  // gives 24, or 144.
  keyboard.Place(0, 100, 245, 149);
  EXPECT_EQ(keyboard.GetWidth(), 240);
  EXPECT_EQ(keyboard.GetHeight(), 144);
  constexpr Point GRID = {8, 6}, SELECT_ALL = {0, 5}, LEFT = {6, 4}, BACKSPACE = {6, 3};
  EXPECT_EQ(Tap(keyboard, GRID, {{0, 0}, {1, 0}, {5, 5}, {1, 5}, {7, 0}}), "AZ, 9");

  field.events.clear();
  Tap(keyboard, GRID, {LEFT});
  EXPECT_THAT(field.TakeTypes(), ElementsAre(EVENT_KEY_DOWN, EVENT_KEY_UP));
  // LEFT put the caret before the 9, so this removes the space.
  EXPECT_EQ(Tap(keyboard, GRID, {BACKSPACE}), "AZ,9");
  EXPECT_EQ(Tap(keyboard, GRID, {SELECT_ALL, {5, 4}}), "N");
}

TEST_F(HandheldDialog, TheFullKeyboardHasCasesAndAccents) {
  CFullKeyboard keyboard(&dialog);
  keyboard.Place(0, 100, 240, 168);
  constexpr Point GRID = {10, 7}, SHIFT = {6, 6}, CAPS = {6, 5}, ACUTE = {1, 0}, TILDE = {3, 0};
  constexpr Point E = {2, 1}, N = {5, 5}, CEDILLA = {6, 0}, SHARP_S = {7, 0}, BACKSPACE = {9, 5};
  // Shift lasts for one letter and outlives the accent tapped in between, hence É and then e.
  EXPECT_EQ(Tap(keyboard, GRID, {SHIFT, ACUTE, E, E, TILDE, N, CEDILLA, SHARP_S}), "Éeñçß");
  // A second acute cancels the first, which leaves a plain E, and N takes no acute, so it comes
  // out bare.
  EXPECT_EQ(Tap(keyboard, GRID, {BACKSPACE, CAPS, ACUTE, ACUTE, E, CEDILLA, ACUTE, N}), "ÉeñçEÇN");
  ui.SaveScreenshot("full_keyboard");
}

TEST_F(HandheldDialog, TheTabTogglesTheKeyboardAndChoosesTheLayoutOfLaterOnes) {
  CKeyboardPanel tab(&dialog, KEYBOARD_SMALL);
  tab.FitToParent(0);
  tab.SetVisible(true);
  ui.Click(tab, {5, 5});
  tab.SetToggleLocked(true);
  ui.Click(tab, {5, 5});
  EXPECT_TRUE(tab.IsKeyboardShown());
  EXPECT_EQ(dialog.CountFromChildren(EVENT_VALUE_CHANGED), 1);

  ui.Click(tab, {32, 5});
  ui.SaveScreenshot("small_keyboard");
  ui.Click("QWERTY");
  EXPECT_EQ(ui.Active(), &dialog);
  EXPECT_FALSE(ui.IsCapturing());
  field.SetFocus();
  // The same two keys type AZ in the AZERTY layout.
  EXPECT_EQ(Tap(*ui.ChildAt(dialog, {10, 200}), {8, 6}, {{0, 0}, {1, 0}}), "QW");
  EXPECT_EQ(CFullKeyboard(&dialog).GetLayout(), KEYBOARD_QWERTY);
}

}  // namespace
}  // namespace tarnwick
