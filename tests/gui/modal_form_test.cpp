/*
 * Runs a frame and dialogs on top of it, each in a modal loop of its own, and checks which of them
 * gets input, in what order they end and which are enabled afterwards. The fixture starts the
 * frame's loop, OpenDialog stacks further loops on it, and every dialog adds its level to a shared
 * list when its loop returns.
 */
#include <gmock/gmock.h>

#include "gui/services/dialog.h"
#include "gui/services/host_services.h"
#include "support/gui/recording_widget.h"
#include "support/gui/test_desktop.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class ModalForms : public testing::Test {
 protected:
  ModalForms() {
    frame.SetGeometry(0, 0, 400, 300);
    ui.Start([this] { frame.RunModal(); });
  }
  // Quits before the members go, so that loops still running unwind while the frame and the list
  // they use exist.
  ~ModalForms() override { ui.Quit(); }

  // Each dialog is narrower than the one below it, and says when it has ended.
  void OpenDialog(int level) {
    // The level is captured by value because OpenDialog returns while the dialog, a local of this
    // function, is still running.
    ui.Start([this, level] {
      Recording<CDialog> dialog;
      dialog.CentreInWorkArea(400 - 100 * level, 100);
      dialog.RunModal();
      EXPECT_EQ(dialog.Count(EVENT_CLOSED), 1);
      ended.push_back(level);
    });
  }

  TestDesktop ui{400, 300};
  Recording<CModalForm> frame{ui.Desktop()};
  std::vector<int> ended;
};

TEST_F(ModalForms, NestedDialogsStayModal) {
  OpenDialog(1);
  auto* first = ui.Active<Recording<CDialog>>();
  first->SetFocus();
  OpenDialog(2);
  CWidget* second = ui.Active();
  // The frame is 400 wide, the first dialog covers columns 50 to 349 and the second 100 to 299. So
  // x = 10 hits the frame alone, and x = 60 the first dialog but not the second.
  ui.Click({10, 150});
  ui.Click({60, 150});
  ui.Key(KEY_SPACE);
  EXPECT_EQ(ui.Active(), second);
  EXPECT_EQ(first->Count(EVENT_LEFT_DOWN) + first->Count(EVENT_KEY_DOWN), 0);

  ui.CloseWindow();
  ui.Click({10, 150});
  ui.Click({60, 150});
  EXPECT_EQ(first->Count(EVENT_LEFT_DOWN), 1);
  EXPECT_EQ(frame.Count(EVENT_LEFT_DOWN), 0);

  ui.CloseWindow();
  ui.Click({10, 150});
  EXPECT_EQ(frame.Count(EVENT_LEFT_DOWN), 1);
  EXPECT_THAT(ended, ElementsAre(2, 1));
  ui.CloseWindow();
  EXPECT_EQ(ui.ModalDepth(), 0);
}

TEST_F(ModalForms, QuitUnwindsThemAllFromTheInside) {
  for (const int level : {1, 2, 3}) OpenDialog(level);
  ASSERT_EQ(ui.ModalDepth(), 4);
  ui.Quit();
  EXPECT_THAT(ended, ElementsAre(3, 2, 1));
  EXPECT_EQ(frame.Count(EVENT_CLOSING), 1);
  EXPECT_EQ(ui.ModalDepth(), 0);
}

TEST_F(ModalForms, TheCloseBoxLeavesAFormThatIsDisabledForSomeWork) {
  frame.SetEnabled(false);
  ui.CloseWindow();
  EXPECT_EQ(ui.ModalDepth(), 1);
}

TEST_F(ModalForms, FormsGetBackTheStateTheyHad) {
  CModalForm disabled(ui.Desktop());
  disabled.SetEnabled(false);
  OpenDialog(1);
  // Made while the dialog is already open, so it was not among the forms disabled for it. The next
  // dialog must disable it and then enable it again.
  CModalForm latecomer(ui.Desktop());
  ui.CloseWindow();
  EXPECT_FALSE(disabled.IsEnabled());

  OpenDialog(1);
  EXPECT_FALSE(latecomer.IsEnabled());
  ui.CloseWindow();
  EXPECT_TRUE(latecomer.IsEnabled());
}

TEST_F(ModalForms, AFormThatAnEarlierDialogDisabledCanItselfBeRun) {
  CDialog early;
  OpenDialog(1);
  bool accepted = false;
  ui.Start([&] { accepted = early.RunUntilClosed(); });
  EXPECT_TRUE(early.IsEnabled());
  ui.Start([&] { early.RunModal(); });
  // The frame, the level 1 dialog and the early one: running a form that already runs adds no
  // level.
  EXPECT_EQ(ui.ModalDepth(), 3);

  ui.Start([&] { early.Accept(); });
  EXPECT_TRUE(accepted);
  EXPECT_TRUE(ui.Active()->IsEnabled());
  EXPECT_FALSE(frame.IsEnabled());
}

TEST_F(ModalForms, DialogsFollowTheWorkArea) {
  OpenDialog(1);
  ui.Resize(600, 400);
  // Centred again: (600 - 300) / 2 and (400 - 100) / 2 are both 150. An area smaller than the
  // dialog cuts it to the area's size.
  EXPECT_EQ(ui.Active()->GetRect(), Rect::FromSize(150, 150, 300, 100));
  ui.Resize(200, 80);
  EXPECT_EQ(ui.Active()->GetRect(), Rect::FromSize(0, 0, 200, 80));

  ui.Resize(401, 120);
  CentreCompactDialog(*ui.Active());
  // A width of 243 leaves 158 of the 401 columns, 79 on each side.
  EXPECT_EQ(ui.Active()->GetRect(), Rect::FromSize(79, 0, 243, 120));
}

}  // namespace
}  // namespace tarnwick
