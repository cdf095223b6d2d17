/*
 * Opens popups, menus and a menu bar over a recording frame and checks where they appear, what
 * closes them and which events the frame gets. An open popup holds the mouse capture, so presses
 * outside reach it first, and closing it has to release that capture. The helpers build the same
 * menus for the tests, and the commands chosen are read back from the frame's events.
 */
#include <gmock/gmock.h>

#include "gui/controls/button.h"
#include "gui/desktop/menu_bar.h"
#include "gui/desktop/popup_window.h"
#include "gui/graphics/ui_text.h"
#include "support/gui/recording_widget.h"
#include "support/gui/test_desktop.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Popups : public testing::Test {
 protected:
  Popups() { frame.Place(0, 0, 300, 200); }

  // Each index is a place in the menu as it is at that moment, so Export goes in before Exit. The
  // result is Open, Export, a separator and Exit.
  ObjectRef<CPopupMenu> MakeFileMenu() {
    auto menu = MakeRef<CPopupMenu>(ui.Desktop());
    menu->InsertItem(0, "Open", 1);
    menu->InsertItem(1, "Exit", 3);
    menu->InsertItem(1, "Export", 2)->SetEnabled(false);
    menu->InsertSeparator(2);
    return menu;
  }

  void Fill(CMenuBar& bar) {
    auto help = MakeRef<CPopupMenu>(ui.Desktop());
    help->InsertItem(0, "About", 4);
    bar.SetMenus({"File", "Help"}, {MakeFileMenu(), help});
  }

  // Does not clear the events, so a test that chooses twice sees both commands in order.
  std::vector<int> Commands() const {
    std::vector<int> commands;
    for (const Event& event : frame.events) {
      if (event.type == EVENT_MENU_COMMAND) commands.push_back(event.Value());
    }
    return commands;
  }

  TestDesktop ui{300, 200};
  Recording<> frame{ui.Desktop()};
};

TEST_F(Popups, AreKeptOnTheScreen) {
  // Columns run from 0 to 299. Starting at 295 with a width of 100 is moved back to 200, and
  // ending at 10 with 40 would begin at -29 and is moved to 0. A start at -5 stays, as does an
  // exact place. A popup of 311 is wider than the screen and is centred, which gives -5.
  const struct {
    int x, width;
    PopupAlignment alignment;
    int left;
  } cases[] = {{20, 100, ALIGN_START_AT, 20}, {295, 100, ALIGN_START_AT, 200},
               {-5, 100, ALIGN_START_AT, -5}, {150, 40, ALIGN_END_AT, 111},
               {10, 40, ALIGN_END_AT, 0},     {295, 100, ALIGN_EXACT, 295},
               {20, 311, ALIGN_START_AT, -5}, {20, 311, ALIGN_END_AT, -5}};
  CPopupWindow popup(ui.Desktop(), 0, false);
  for (const auto& c : cases) {
    popup.SetWidth(c.width);
    popup.ShowAt(&frame, c.x, 190, c.alignment, ALIGN_START_AT);
    // From 190 a height of 50 would reach below the screen's 200 rows, so the top moves up to 150.
    EXPECT_EQ(popup.GetRect(), Rect::FromSize(c.left, 150, c.width, 50));
  }
}

TEST_F(Popups, APressOutsideClosesThePopupAndGoesOnOnlyWhenAsked) {
  for (const bool pass_on : {false, true}) {
    CPopupWindow popup(ui.Desktop(), WIDGET_BORDER_SINGLE, pass_on);
    popup.ShowAt(&frame, 100, 100);
    ui.Click({120, 120});
    EXPECT_TRUE(popup.IsOpen());

    frame.events.clear();
    ui.Press({10, 20});
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_EQ(frame.Count(EVENT_POPUP_CLOSED), 1);
    EXPECT_EQ(frame.Count(EVENT_LEFT_DOWN), pass_on ? 1 : 0);
    EXPECT_FALSE(ui.IsCapturing());
  }
}

TEST_F(Popups, ChildrenWorkAndTheCaptureComesBackOnlyToAnOpenPopup) {
  Recording<CPopupWindow> popup(ui.Desktop(), 0, false);
  CTextButton button(&popup, "Go");
  button.Place(10, 10, 40, 20);
  popup.ShowAt(&frame, 100, 100);
  ui.Click("Go");
  EXPECT_EQ(popup.CountFromChildren(EVENT_CLICKED), 1);
  EXPECT_TRUE(popup.HasCapture());

  // Taken now, because the popup is closed by the time the button is let go.
  const Point on_button = button.GetRectOnDesktop().Centre();
  // The pressed button has the capture when Escape closes the popup. The release must not hand it
  // back to a popup that is closed.
  ui.Press(on_button);
  ui.Key(KEY_ESCAPE);
  ui.Release(on_button);
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_FALSE(ui.IsCapturing());
}

TEST_F(Popups, TheWindowsCloseBoxClosesAMenuProperly) {
  const auto menu = MakeFileMenu();
  menu->ShowAt(&frame, 10, 10);
  ui.CloseWindow();
  EXPECT_EQ(frame.Count(EVENT_MENU_CLOSED), 1);
  EXPECT_FALSE(ui.IsCapturing());
  EXPECT_TRUE(frame.IsVisible());
}

TEST_F(Popups, AMenuFitsItsItems) {
  const auto menu = MakeFileMenu();
  // Three rows of 19 make 57, and the other 16 are for the separator and the edges.
  EXPECT_EQ(menu->GetHeight(), 73);
  EXPECT_EQ(menu->GetWidth(), TextWidth(UI_FONT_NORMAL, "Export") + 48);

  menu->ShowAt(&frame, 10, 10);
  const ObjectRef<CMenuItem> item = menu->GetItem(0);
  item->SetText("Open another map");
  EXPECT_TRUE(ui.Shows("Open another map"));
  item->SetEnabled(false);
  EXPECT_TRUE(ui.IsScreenUpToDate());

  // The highlighted row goes while the menu is open.
  ui.Press(ui.FindText("Exit")->Centre());
  // The reference keeps the removed item alive. Neither the release nor a change of its text may
  // act on the menu that it has left.
  menu->RemoveAll();
  ui.Send({EVENT_LEFT_UP, MouseEvent{}});
  item->SetText("Orphan");
  EXPECT_THAT(Commands(), IsEmpty());
}

TEST_F(Popups, OnlyAReleaseOverAnEnabledCommandChoosesIt) {
  const auto menu = MakeFileMenu();
  menu->ShowAt(&frame, 10, 10);
  ui.Click("Export");
  // Below two rows of 19, at y = 42, lies the separator.
  ui.Click(*menu, {30, 2 * 19 + 4});
  ui.Key(KEY_RETURN);
  EXPECT_TRUE(menu->IsOpen());
  ui.Key(KEY_ESCAPE);
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_THAT(Commands(), IsEmpty());

  menu->ShowAt(&frame, 10, 10);
  frame.events.clear();
  ui.RightClick(ui.FindText("Exit")->Centre());
  EXPECT_THAT(Commands(), ElementsAre(3));
  // The command comes after the menu has closed, so its handler finds the frame active again.
  EXPECT_THAT(frame.TakeTypes(),
              ElementsAre(EVENT_ACTIVATED, EVENT_MENU_CLOSED, EVENT_MENU_COMMAND));
}

TEST_F(Popups, TheMenuBarOpensSwitchesAndChooses) {
  CMenuBar bar(&frame);
  Fill(bar);
  // The height given here does not matter: the bar is 19 high, and its menu opens right below it.
  bar.Place(0, 0, 300, 1);
  const std::vector<Colour> at_rest = ui.Pixels();

  ui.Click("File");
  EXPECT_EQ(ui.Active()->GetRect().TopLeft(), (Point{0, 19}));
  ui.MoveTo(ui.FindText("Open")->Centre());
  ui.SaveScreenshot("menu");
  ui.Click("Help");
  EXPECT_FALSE(ui.Shows("Open"));
  ui.Click("About");

  // Pressing on the bar, dragging and letting go over an item chooses it as two clicks would.
  ui.Press(ui.FindText("File")->Centre());
  ui.Release(ui.FindText("Exit")->Centre());
  EXPECT_THAT(Commands(), ElementsAre(4, 3));
  EXPECT_EQ(ui.Pixels(), at_rest);
}

TEST_F(Popups, MenusMayBeRebuiltWhileOpenOrByTheirOwnCommand) {
  CMenuBar bar(&frame);
  Fill(bar);
  bar.Place(0, 0, 300, 1);
  ui.Click("File");
  // Replacing the menus closes the one that is open and releases its capture.
  Fill(bar);
  EXPECT_EQ(ui.Active(), &frame);
  EXPECT_FALSE(ui.IsCapturing());

  // Replaces the menu while its own command is being handled, so the menu must not depend on the
  // bar to stay alive until then.
  frame.on_event = [&](Event& event) {
    if (event.type == EVENT_MENU_COMMAND) Fill(bar);
  };
  ui.Click("File");
  ui.Click("Open");
  EXPECT_THAT(Commands(), ElementsAre(1));
}

TEST_F(Popups, TheMenuBarWindowComesBackWithItsLastMenu) {
  CMenuBarWindow window(ui.Desktop());
  Fill(window.GetBar());
  window.SetWidth(200);
  window.ShowAt(&frame, 0, 0);
  EXPECT_EQ(window.GetHeight(), 19 + 8);
  ui.Click("Help");
  ui.Click("About");
  EXPECT_EQ(ui.Active(), &frame);

  window.ShowAt(&frame, 0, 0);
  // Help is not clicked first: the window has opened with the menu it showed last.
  ui.Click("About");
  EXPECT_THAT(Commands(), ElementsAre(4, 4));
  EXPECT_FALSE(ui.IsCapturing());
}

}  // namespace
}  // namespace tarnwick
