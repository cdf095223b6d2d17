/*
 * Checks how containers show, hide and resize their children: a tab bar with pages, a splitter
 * with two panes, and a pane pair that can also hide or swap its panes. Clicks and drags go
 * through the simulated desktop, and the tests then compare rectangles, visibility and the events
 * that reached the owner. Several steps build on the state left by the step before, so their order
 * matters.
 */
#include "gui/control_test.h"
#include "gui/controls/button.h"
#include "gui/controls/pane_pair.h"
#include "gui/controls/tab_bar.h"

namespace tarnwick {
namespace {

using TabBar = ControlTest;

TEST_F(TabBar, ShowsOnePageAndReportsOnlyClicksOnAnotherTab) {
  for (const bool below : {false, true}) {
    CTabBar tabs(&owner, below);
    tabs.Place(0, 0, 200, 100);
    // A click on the bar while it has no tabs must raise no event.
    ui.Click({10, below ? 90 : 10});
    CFillPanel first(&owner), second(&owner);
    tabs.AddPage(&first, "Path");
    tabs.AddPage(&second, "Sound");
    ui.Click("Path");
    EXPECT_TRUE(first.IsVisible() && !second.IsVisible());
    EXPECT_EQ(Heard(), Events{});

    // The resize comes while the second page is hidden, yet the page must have the new width once
    // shown.
    tabs.SetWidth(300);
    ui.Click("Sound");
    EXPECT_TRUE(!first.IsVisible() && second.IsVisible());
    EXPECT_EQ(second.GetRectOnDesktop(), (below ? Rect{2, 2, 296, 76} : Rect{2, 22, 296, 96}));
    EXPECT_EQ(Heard(), Events{EVENT_VALUE_CHANGED});

    tabs.SelectPage(0);
    // There is no page 2, so the selection stays at 0.
    tabs.SelectPage(2);
    EXPECT_EQ(tabs.GetSelectedPage(), 0);
    first.GetParent()->SendEvent(EVENT_CLICKED, false);
    // The value change is from the click on Sound, as SelectPage reports nothing. The click sent
    // from the page's parent is passed on to the owner. Emptying the list readies it for the next
    // pass.
    EXPECT_EQ(std::exchange(owner.own_events, {}), (Events{EVENT_VALUE_CHANGED, EVENT_CLICKED}));
    Heard();
  }
}

using Splitter = ControlTest;

TEST_F(Splitter, MovesThePanesOnlyOnADropAndWithinItsLimits) {
  CVerticalSplitter splitter(&owner);
  CFillPanel left(&splitter), right(&splitter);
  splitter.Place(0, 0, 201, 50);
  splitter.Configure(&left, &right, 10, 90, 50);
  EXPECT_EQ(left.GetRect(), (Rect{0, 0, 97, 49}));
  EXPECT_EQ(right.GetRect(), (Rect{103, 0, 200, 49}));

  ui.Press({101, 10});
  ui.MoveTo({61, 10});
  EXPECT_EQ(ui.PixelAt({58, 10}), UiColour(COLOUR_BLACK));
  // Another widget taking the capture abandons the drag, so the release at 150 must not move the
  // split.
  owner.SetCapture();
  owner.ReleaseCapture();
  ui.Release({150, 10});
  EXPECT_EQ(splitter.GetSplit(), 50);
  EXPECT_NE(ui.PixelAt({58, 10}), UiColour(COLOUR_BLACK));

  ui.Drag({101, 10}, {62, 10});
  EXPECT_EQ(splitter.GetSplit(), 31);
  ui.Drag({62, 10}, {300, 10});
  // 90 percent of 200 is 180, and the pane ends 3 pixels before the bar's centre. The click there
  // changes nothing but reports the maximum again.
  EXPECT_EQ(left.GetRect().x1, 177);
  ui.Click({180, 10});
  EXPECT_EQ(Heard(), (Events{EVENT_VALUE_CHANGED, EVENT_VALUE_CHANGED, EVENT_SPLIT_AT_MAX,
                             EVENT_SPLIT_AT_MAX}));
}

class PanePair : public ControlTest {
 protected:
  PanePair() { pair.Place(0, 20, 100, 201); }
  // The pair is 201 rows high from y = 20, so one percent is two pixels.
  static Point Bar(int percent) { return {50, 20 + 2 * percent}; }

  CTextButton first{&owner, "First"};
  CTextButton second{&owner, "Second"};
  CHorizontalPanePair pair{&owner, &first, &second, {0, 100, true, true}};
};

TEST_F(PanePair, StartsWithTheFirstPaneAndRemembersADraggedSplit) {
  EXPECT_EQ(first.GetRectOnDesktop(), pair.GetRect());
  EXPECT_FALSE(second.IsVisible());
  owner.handler = [&](CWidget* child, const Event&) { EXPECT_EQ(child, &first); };
  ui.Click("First");
  EXPECT_EQ(Heard(), (Events{EVENT_PRESSED, EVENT_CLICKED}));

  pair.SetMode(PANES_BOTH);
  ui.Drag(Bar(65), Bar(20));
  pair.SetMode(PANES_SECOND_ONLY);
  // The bar stays at 20 percent, or row 40, when the panes change places, so the second pane now
  // gets the small upper part.
  pair.SetMode(PANES_SWAPPED);
  EXPECT_EQ(second.GetRect(), (Rect{0, 0, 99, 38}));
  EXPECT_EQ(first.GetRect(), (Rect{0, 42, 99, 200}));
}

TEST_F(PanePair, DropAtAnEndHidesTheSqueezedPaneAndForgetsTheSplit) {
  const struct {
    PaneMode mode;
    int from, to;
    PaneMode result;
  } cases[] = {{PANES_BOTH, 65, -5, PANES_SECOND_ONLY},
               {PANES_BOTH, 65, 100, PANES_FIRST_ONLY},
               {PANES_SWAPPED, 35, 0, PANES_FIRST_ONLY},
               {PANES_SWAPPED, 35, 120, PANES_SECOND_ONLY}};
  // Grabbing the bar at 65, or 35 when swapped, works in each case only if the previous drop did
  // not leave its own split behind.
  for (const auto& c : cases) {
    pair.SetMode(c.mode);
    ui.Drag(Bar(c.from), Bar(c.to));
    EXPECT_EQ(pair.GetMode(), c.result);
    EXPECT_EQ(ui.Shows("First"), c.result == PANES_FIRST_ONLY);
    EXPECT_EQ(ui.Shows("Second"), c.result == PANES_SECOND_ONLY);
    EXPECT_EQ(Heard(), Events{EVENT_VALUE_CHANGED});
  }
}

}  // namespace
}  // namespace tarnwick
