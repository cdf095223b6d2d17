/*
 * Tests a stepped slider and the zoom bar built around one, using simulated pointer input at fixed
 * pixel positions. The controls report to the fixture's owner, and Heard() returns the events that
 * arrived, so the tests can tell a change made by the user from a silent one made by code. The
 * slider is tested first, since the zoom bar relies on its groove clicks and its dragging.
 */
#include "gui/controls/slider.h"

#include "gui/control_test.h"
#include "gui/controls/zoom_bar.h"

namespace tarnwick {
namespace {

// Five positions, at x = 3, 28, 53, 78 and 102.
class Slider : public ControlTest {
 protected:
  Slider() {
    slider.Place(0, 0, 106, 25);
    slider.SetStepCount(5);
  }

  CSlider slider{&owner};
};

TEST_F(Slider, ClickOnTheGrooveIsOneStepAndElsewhereNothing) {
  ui.Click({90, 22});
  // Four pixels of travel still act as a click and give one step. The 13 pixels in the next drag
  // take the thumb to the end.
  ui.Drag({90, 7}, {94, 7});
  EXPECT_EQ(slider.GetPosition(), 1);
  EXPECT_EQ(Heard(), (Events{EVENT_VALUE_CHANGED, EVENT_CLICKED}));
  ui.Drag({90, 7}, {103, 7});
  EXPECT_EQ(slider.GetPosition(), 4);
}

TEST_F(Slider, ThumbMovesOnceThePointerHasPassedAPosition) {
  ui.Press({10, 7});
  // A position counts as passed one pixel beyond it: 28 leaves the thumb at 0 and 29 moves it to
  // 1. On the way back 53 still gives 3 and 52 gives 2. The row y = 100 is outside the slider, so
  // the press must keep the pointer.
  const std::pair<int, int> moves[] = {{28, 0}, {29, 1}, {300, 4}, {53, 3}, {52, 2}, {-9, 0}};
  for (const auto& [x, position] : moves) {
    ui.MoveTo({x, 100});
    EXPECT_EQ(slider.GetPosition(), position) << x;
  }
}

TEST_F(Slider, KeepsToThePositionsThatExist) {
  slider.SetPosition(2);
  slider.SetPositionNotify(-1);
  slider.SetPositionNotify(5);
  // With three steps 2 is the last position and survives; with one step only 0 is left. Neither
  // correction is reported.
  slider.SetStepCount(3);
  EXPECT_EQ(slider.GetPosition(), 2);
  slider.SetStepCount(1);
  EXPECT_EQ(slider.GetPosition(), 0);
  EXPECT_EQ(Heard(), Events{});
}

class ZoomBar : public ControlTest {
 protected:
  ZoomBar() { bar.SetGeometry(0, 0, 300, 99); }
  CSlider& BarSlider() { return *ui.ChildAt<CSlider>(bar, {10, 10}); }

  static constexpr Point FIRST = {200, 15};
  static constexpr Point SECOND = {258, 15};
  static constexpr Point ACTION = {285, 15};
  CZoomBar bar{&owner};
};

TEST_F(ZoomBar, ButtonsStepWithinTheZoomLevelsAndAroundTheCircle) {
  // The first button raises the zoom but lowers the angle. Zoom stops at 0 and 22, where the
  // button is disabled, while rotation wraps: -180 becomes 179 and 180 becomes -179.
  const struct {
    ZoomBarMode mode;
    int from;
    Point button;
    int to;
  } cases[] = {{ZOOMBAR_ZOOM, 5, FIRST, 6},          {ZOOMBAR_ZOOM, 5, SECOND, 4},
               {ZOOMBAR_ZOOM, 22, FIRST, 22},        {ZOOMBAR_ZOOM, 0, SECOND, 0},
               {ZOOMBAR_ROTATION, -180, FIRST, 179}, {ZOOMBAR_ROTATION, 180, SECOND, -179},
               {ZOOMBAR_ROTATION, -179, FIRST, -180}};
  for (const auto& c : cases) {
    bar.SetMode(c.mode, c.from);
    EXPECT_EQ(ui.ChildAt(bar, c.button)->IsEnabled(), c.from != c.to);
    ui.Click(c.button);
    EXPECT_EQ(bar.GetValue(), c.to);
    EXPECT_TRUE(ui.Shows(std::to_string(c.to))) << c.to;
    // The bool is the element count: one event if the value changed, otherwise none.
    EXPECT_EQ(Heard(), Events(c.from != c.to, EVENT_CLICKED));
  }
}

TEST_F(ZoomBar, SliderReportsOnceAtTheRelease) {
  bar.SetMode(ZOOMBAR_ZOOM, 22);
  ui.Click({7, 10});
  ui.Press({7, 10});
  ui.MoveTo({100, 10});
  // Zoom runs from 22 at the left to 0 at the right. The label follows the drag, but the event
  // waits for the release.
  ui.MoveTo({300, 10});
  EXPECT_TRUE(ui.Shows("0"));
  EXPECT_EQ(Heard(), Events{});
  ui.Release({300, 10});
  EXPECT_EQ(Heard(), Events{EVENT_CLICKED});
  EXPECT_EQ(bar.GetValue(), 0);

  bar.SetMode(ZOOMBAR_ROTATION, -7);
  EXPECT_EQ(BarSlider().GetPosition(), 35);
  // A click right of the thumb goes one position up from 35, which lands on exactly 0.
  ui.Click({150, 14});
  EXPECT_EQ(bar.GetValue(), 0);
}

TEST_F(ZoomBar, FitsItsWidthAndTellsTheParentOfItsAction) {
  bar.SetMode(ZOOMBAR_ZOOM, 5);
  ui.Click(ACTION);
  EXPECT_EQ(owner.own_events, Events{EVENT_ZOOMBAR_ACTION});
  EXPECT_EQ(bar.GetHeight(), 28);
  // The slider gets the width less 114, held between 32 and 200: 300 gives 186, 120 would give 6
  // and 400 would give 286.
  for (const auto& [width, slider_width] : {std::pair{300, 186}, {120, 32}, {400, 200}}) {
    bar.SetWidth(width);
    EXPECT_EQ(BarSlider().GetWidth(), slider_width);
  }
}

}  // namespace
}  // namespace tarnwick
