/*
 * Checks how the desktop hands mouse, keyboard, focus, capture, activation and timer events to
 * widgets, and how a form's frame reacts to dragging. The fixture has a framed form with two
 * children, and these Recording widgets log their own events and those of their children. A test
 * acts through `ui` or calls a widget, then reads the logs. The constructor clears them after
 * placing the widgets, so a test starts with empty logs.
 */
#include <gmock/gmock.h>

#include "support/gui/recording_widget.h"
#include "support/gui/test_desktop.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesktopEvents : public testing::Test {
 protected:
  DesktopEvents() {
    left.Place(10, 10, 40, 40);
    right.Place(100, 10, 40, 40);
    form.Place(20, 30, 200, 150);
    form.events.clear();
    left.events.clear();
    right.events.clear();
  }

  // Worked out from the form's present place, so it still hits the caption after the form has
  // moved.
  Point OnCaption() const { return form.GetRect().TopLeft() + Point{50, 10}; }

  TestDesktop ui{300, 250};
  Recording<> form{ui.Desktop(), WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON | WIDGET_RESIZABLE, 80,
                   60};
  Recording<> left{&form, WIDGET_BORDER_SUNKEN};
  Recording<> right{&form};
};

TEST_F(DesktopEvents, TheMouseReachesTheDeepestWidgetInItsCoordinatesAndBubblesOneLevel) {
  Recording<> inner(&left);
  inner.Place(5, 5, 10, 10);
  ui.KeyDown(KEY_SHIFT);
  // Adds up the way to the inner widget: across, form 20, frame 4, `left` 10, its border 2,
  // `inner` 5, then 3 within it, 44 in all. Down, the caption adds 19 and the sum is 71.
  ui.Press({20 + 4 + 10 + 2 + 5 + 3, 30 + 4 + 19 + 10 + 2 + 5 + 1});

  const MouseEvent mouse = inner.events.back().Mouse();
  EXPECT_EQ(mouse.Position(), (Point{3, 1}));
  EXPECT_EQ(mouse.modifiers, MOUSE_SHIFT | MOUSE_LEFT_BUTTON);
  EXPECT_EQ(left.CountFromChildren(EVENT_LEFT_DOWN), 1);
  EXPECT_EQ(form.CountFromChildren(EVENT_LEFT_DOWN), 0);

  // With `propagate` cleared not even the parent hears of the press, so its count stays at 1.
  inner.on_event = [](Event& event) { event.propagate = false; };
  ui.Click(inner);
  EXPECT_EQ(left.CountFromChildren(EVENT_LEFT_DOWN), 1);
}

TEST_F(DesktopEvents, ADisabledWidgetSwallowsThePress) {
  left.SetEnabled(false);
  ui.Click(left);
  // `left` logs its own change of state and nothing else, and the press does not fall through to
  // the form.
  EXPECT_THAT(left.TakeTypes(), ElementsAre(EVENT_ENABLED_CHANGED));
  EXPECT_THAT(form.events, IsEmpty());
}

TEST_F(DesktopEvents, KeysAndWheelAreDroppedWhileAnAncestorIsDisabledOrHidden) {
  left.SetFocus();
  const auto input_received = [&] {
    left.events.clear();
    ui.Key(KEY_RETURN);
    ui.Wheel(-1);
    return left.events.size();
  };
  EXPECT_EQ(input_received(), 4u);
  form.SetEnabled(false);
  EXPECT_EQ(input_received(), 0u);
  form.SetEnabled(true);
  form.SetVisible(false);
  EXPECT_EQ(input_received(), 0u);
  form.SetVisible(true);
  // Nobody sets the focus again: input reaches `left` as before once the form is back. The wheel
  // event comes last, one notch of -1 arriving as -120.
  EXPECT_EQ(input_received(), 4u);
  EXPECT_EQ(left.events.back().Value(), -120);
}

TEST_F(DesktopEvents, FocusEventsNameTheOtherWidgetAndSurviveItsDestruction) {
  left.SetFocus();
  right.SetFocus();
  EXPECT_EQ(left.events.back().type, EVENT_FOCUS_LOST);
  EXPECT_EQ(left.events.back().Widget(), &right);
  EXPECT_EQ(right.events.back().Widget(), &left);

  auto doomed = form.MakeChild<CWidget>();
  // `right` has the focus, so it hears of the change first and destroys the widget that is about
  // to get it. The focus must then belong to nobody.
  right.on_event = [&](Event&) { doomed = nullptr; };
  doomed->SetFocus();
  EXPECT_EQ(form.GetFocusWidget(), nullptr);
}

TEST_F(DesktopEvents, TheCaptureReturnsOnlyToThoseThatReclaimedItAndStillWantIt) {
  const auto reclaim = [](Event& event) {
    if (event.type == EVENT_CAPTURE_LOST) event.ReclaimCapture();
  };
  left.SetCapture();
  ui.MoveTo({-100, -100});
  EXPECT_EQ(left.events.back().Position(), (Point{-100, -100} - left.ClientToDesktop({0, 0})));
  right.SetCapture();
  right.ReleaseCapture();
  EXPECT_FALSE(ui.IsCapturing());

  left.on_event = right.on_event = reclaim;
  // Those that lose the capture here ask to have it back. `right` then withdraws although it is
  // not the holder, so the form's release passes the capture to `left`, and after `left` there is
  // nobody waiting.
  for (CWidget* widget : {&left, &right, &left, &form}) widget->SetCapture();
  right.ReleaseCapture();
  form.ReleaseCapture();
  EXPECT_TRUE(left.HasCapture());
  left.ReleaseCapture();
  EXPECT_FALSE(ui.IsCapturing());
}

TEST_F(DesktopEvents, RaisingMovesTheActivation) {
  Recording<> other(ui.Desktop(), WIDGET_ACTIVATABLE);
  other.Place(200, 200, 50, 40);
  EXPECT_EQ(other.Count(EVENT_ACTIVATED), 0);

  // A press with the right button also raises and activates. Closing `other` gives the activation
  // back to the form.
  ui.RightClick({210, 210});
  EXPECT_THAT(form.TakeTypes(), ElementsAre(EVENT_DEACTIVATED));
  EXPECT_EQ(other.Count(EVENT_ACTIVATED), 1);
  other.Close();
  EXPECT_THAT(form.TakeTypes(), ElementsAre(EVENT_ACTIVATED));
}

TEST_F(DesktopEvents, TimersKeepTheirIntervalAcrossTheWrapOfTheClock) {
  // The clock wraps after 1200 of the 3000 ms, between the second and third tick. 3000 / 500 gives
  // 6 ticks, and the caret blinks as often.
  ui.SetTime(UINT32_MAX - 1200);
  left.RestartBlinkTimer();
  left.SetFocus();
  right.StartTimer(500);
  ui.Advance(3000);
  EXPECT_EQ(right.Count(EVENT_TIMER), 6);
  EXPECT_EQ(left.Count(EVENT_BLINK), 6);

  ui.Advance(375);
  // The restart comes 375 ms after the last tick and the stop 375 ms later. Neither wait reaches
  // 500, so the count stays at 6.
  right.RestartTimer();
  ui.Advance(375);
  right.StopTimer();
  ui.Advance(1000);
  EXPECT_EQ(right.Count(EVENT_TIMER), 6);
}

TEST_F(DesktopEvents, ADestroyedWidgetLeavesNoTimerFocusOrCaptureBehind) {
  auto widget = form.MakeChild<Recording<>>();
  widget->StartTimer(200);
  widget->StartTimer(200);
  widget->SetFocus();
  widget->SetCapture();
  // 25 is the largest step that divides both 200 and the 125 that remains after the widget is
  // gone. A leftover from the second StartTimer would keep the period short.
  EXPECT_EQ(ui.TickPeriod(), 25);
  widget->on_event = [&](Event& event) {
    if (event.type == EVENT_TIMER) widget = nullptr;
  };

  ui.Advance(1000);
  EXPECT_FALSE(widget);
  EXPECT_EQ(ui.TickPeriod(), 125);
  EXPECT_EQ(form.GetFocusWidget(), nullptr);
  EXPECT_FALSE(ui.IsCapturing());
}

TEST_F(DesktopEvents, AHandlerMayReleaseTheFormOfTheMemberThatIsBeingServed) {
  struct Owner : Recording<> {
    using Recording::Recording;
    Recording<> member{this};
  };
  auto owner = MakeRef<Owner>(ui.Desktop());
  owner->member.Place(0, 0, 20, 20);
  owner->Place(250, 200, 30, 30);
  // The survivor is a child of the form but not owned by it, so it outlives the form and must end
  // up without a parent and hidden.
  Recording<> survivor(owner.Get());
  survivor.Place(20, 20, 5, 5);
  owner->member.on_event = [&](Event& event) {
    if (event.type == EVENT_LEFT_DOWN) owner = nullptr;
  };

  ui.Click({255, 205});
  EXPECT_FALSE(owner);
  EXPECT_EQ(ui.PixelAt({255, 205}), RGB565_WHITE);
  EXPECT_EQ(survivor.GetParent(), nullptr);
  EXPECT_FALSE(survivor.IsVisible());
}

TEST_F(DesktopEvents, GeometryRespectsTheMinimumAndIsSilentWhenUnchanged) {
  Recording<> small(ui.Desktop(), WIDGET_DIALOG_FRAME);
  small.SetGeometry(0, 0, 10, 10);
  // The frame takes 4 pixels on each side and the caption 19. A width of 10 leaves 2 for the
  // client area; the height is raised to 4 + 19 + 1 + 4 = 28 to leave one row.
  EXPECT_EQ(small.GetRect(), Rect::FromSize(0, 0, 10, 28));
  EXPECT_EQ(small.GetClientRect(), Rect::FromSize(0, 0, 2, 1));
  EXPECT_EQ(small.events.back().Value(), GEOMETRY_RESIZED);

  form.SetRect(form.GetRect());
  form.Raise();
  EXPECT_THAT(form.events, IsEmpty());
}

TEST_F(DesktopEvents, TheCaptionDragsUntilTheReleaseOrTheLossOfTheCapture) {
  ui.Drag(OnCaption(), OnCaption() + Point{-40, 15});
  ui.MoveTo({200, 200});
  EXPECT_EQ(form.GetRect(), Rect::FromSize(-20, 45, 200, 150));

  ui.Press(OnCaption());
  // Taking the capture away ends the drag, even though the button is still down.
  left.SetCapture();
  left.ReleaseCapture();
  ui.MoveTo(OnCaption() + Point{5, 0});
  EXPECT_EQ(form.GetRect().x0, -20);
}

TEST_F(DesktopEvents, TheBorderResizesWithinTheLimitsAndStaysUnderThePointer) {
  // The press is 1 pixel inside the left edge. At 290 the form stops at its least width of 80,
  // from 140 to 219. At 11 the edge is at 10, so the grip of 1 pixel outlasts the stop.
  ui.Press({21, 100});
  ui.MoveTo({290, 120});
  EXPECT_EQ(form.GetRect(), (Rect{140, 30, 219, 179}));
  ui.Release({11, 120});
  EXPECT_EQ(form.GetRect(), (Rect{10, 30, 219, 179}));

  // The lower right corner is pulled far past the screen: the width ends at the screen's 300,
  // while the height follows the pointer from 150 to 160.
  ui.Drag({218, 178}, {900, 188});
  EXPECT_EQ(form.GetRect(), Rect::FromSize(10, 30, 300, 160));
  EXPECT_FALSE(ui.IsCapturing());
}

TEST_F(DesktopEvents, TheCloseBoxActsOnlyOnAReleaseInsideIt) {
  const Point box = {form.GetRect().x1 - 12, form.GetRect().y0 + 12};
  ui.Drag(box, box + Point{-30, 0});
  EXPECT_THAT(form.events, IsEmpty());
  ui.Click(box);
  EXPECT_THAT(form.TakeTypes(), ElementsAre(EVENT_CLOSING, EVENT_VISIBILITY_CHANGED,
                                            EVENT_DEACTIVATED, EVENT_CLOSED));
}

}  // namespace
}  // namespace tarnwick
