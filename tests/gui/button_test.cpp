/*
 * Drives text, arrow, image, check and radio buttons with simulated mouse input, then checks the
 * pixels they paint and the notifications their parent hears. The buttons are children of `owner`,
 * which records what they report; Heard() hands over that record and empties it, so an expectation
 * covers just the events since the previous call. After the test body the fixture repaints and
 * compares the screen, which also catches traces of buttons destroyed by then.
 */
#include "gui/controls/button.h"

#include "foundation/locale/built_in_images.h"
#include "gui/control_test.h"
#include "gui/controls/image_button.h"
#include "gui/controls/option_button.h"
#include "gui/graphics/image.h"

namespace tarnwick {
namespace {

using Button = ControlTest;

// INSIDE lies 5 pixels in from the corner of a button placed at (10, 10); OUTSIDE is clear of the
// buttons but still on the 400 by 300 screen.
constexpr Point INSIDE = {15, 15};
constexpr Point OUTSIDE = {200, 200};

TEST_F(Button, LooksPushedAndClicksOnlyWhileThePointerIsInside) {
  CTextButton button(&owner, "Go");
  button.Place(10, 10, 75, 25);
  // A black corner pixel stands for the pushed look, so the check rests on what was painted and
  // not on a state getter.
  const auto pushed = [&] { return ui.PixelAt(button, {0, 0}) == UiColour(COLOUR_BLACK); };
  EXPECT_TRUE(ui.Shows(button, "Go"));

  ui.Press(INSIDE);
  EXPECT_TRUE(pushed());
  ui.MoveTo(OUTSIDE);
  EXPECT_FALSE(pushed());
  ui.MoveTo(INSIDE);
  EXPECT_TRUE(pushed());
  ui.Release(INSIDE);
  EXPECT_FALSE(pushed());
  EXPECT_EQ(Heard(), (Events{EVENT_PRESSED, EVENT_CLICKED}));

  // The press lands inside and the release outside, so a press is reported but no click.
  ui.Drag(INSIDE, OUTSIDE);
  EXPECT_EQ(Heard(), Events{EVENT_PRESSED});
  EXPECT_FALSE(ui.IsCapturing());
}

TEST_F(Button, LosingTheCaptureOrBeingDisabledCancelsThePress) {
  CTextButton button(&owner, "Go");
  button.Place(10, 10, 75, 25);
  // Both interruptions leave the button enabled and the capture free again, so the release that
  // follows would click if the press were still remembered.
  const std::function<void()> interruptions[] = {
      [&] { owner.SetCapture(), owner.ReleaseCapture(); },
      [&] { button.SetEnabled(false), button.SetEnabled(true); }};
  for (const auto& interrupt : interruptions) {
    ui.Press(INSIDE);
    interrupt();
    EXPECT_FALSE(ui.IsCapturing());
    ui.Release(INSIDE);
    EXPECT_EQ(Heard(), Events{EVENT_PRESSED});
  }
}

TEST_F(Button, MayBeDestroyedByItsOwnHandler) {
  auto button = owner.MakeChild<CTextButton>("Go");
  button->Place(10, 10, 75, 25);
  // The first notification is EVENT_PRESSED, so the button goes while its press is being handled,
  // and the release finds no button.
  owner.handler = [&](CWidget*, const Event&) { button = nullptr; };
  ui.Click(INSIDE);
  EXPECT_FALSE(ui.Shows("Go"));
  EXPECT_FALSE(ui.IsCapturing());
}

TEST_F(Button, ArrowsPointTheirWay) {
  const struct {
    ArrowDirection direction;
    // ARROW_UP has its tip at (7, 5) and one end of its base at (10, 8), three rows down and three
    // columns out. The pixel beside the tip must keep the face colour, which tells a point from a
    // flat end.
    Point tip, beside_tip, base_end;
  } cases[] = {{ARROW_UP, {7, 5}, {8, 5}, {10, 8}},
               {ARROW_DOWN, {7, 9}, {8, 9}, {10, 6}},
               {ARROW_LEFT, {5, 7}, {5, 8}, {8, 10}},
               {ARROW_RIGHT, {9, 7}, {9, 8}, {6, 10}}};
  for (const auto& c : cases) {
    CArrowButton button(&owner, c.direction);
    button.Place(0, 0, 16, 16);
    EXPECT_EQ(ui.PixelAt(c.tip), UiColour(COLOUR_BLACK));
    EXPECT_EQ(ui.PixelAt(c.base_end), UiColour(COLOUR_BLACK));
    EXPECT_EQ(ui.PixelAt(c.beside_tip), UiColour(COLOUR_FACE));
    button.SetEnabled(false);
    EXPECT_EQ(ui.PixelAt(c.tip), UiColour(COLOUR_SHADOW));
  }
}

class ImageButton : public ControlTest {
 protected:
  // The button raises the 1 by 1 size to 16 by 16, so INSIDE still hits it.
  ImageButton() { button.Place(10, 10, 1, 1); }
  Colour Corner() const { return ui.PixelAt(button, {0, 0}); }

  CImageButton button{&owner};
};

TEST_F(ImageButton, RisesUnderThePointerAndTogglesBeforeItReports) {
  EXPECT_EQ(button.GetRect(), Rect::FromSize(10, 10, 16, 16));
  button.SetToggleMode(true);
  ui.MoveTo(INSIDE);
  EXPECT_EQ(Corner(), UiColour(COLOUR_WHITE));
  ui.MoveTo(OUTSIDE);
  EXPECT_EQ(Corner(), UiColour(COLOUR_FACE));
  // The button holds the capture while the pointer hovers over it, so leaving must give it back.
  EXPECT_FALSE(ui.IsCapturing());

  // The query comes while the button is still up; by the time of the click it is already toggled.
  owner.handler = [&](CWidget*, const Event& event) {
    EXPECT_EQ(button.IsToggled(), event.type == EVENT_CLICKED);
  };
  ui.Click(INSIDE);
  ui.MoveTo(OUTSIDE);
  EXPECT_EQ(Heard(), (Events{EVENT_PRESS_QUERY, EVENT_CLICKED}));
  EXPECT_EQ(Corner(), UiColour(COLOUR_SHADOW));
}

TEST_F(ImageButton, RefusedOrInterruptedPressesDoNotClick) {
  ui.Drag(INSIDE, OUTSIDE);
  ui.Press(INSIDE);
  button.SetEnabled(false);
  EXPECT_FALSE(ui.IsCapturing());
  button.SetEnabled(true);
  ui.Release(INSIDE);

  owner.handler = [](CWidget*, const Event& event) { event.Query().allow = false; };
  ui.Press(INSIDE);
  EXPECT_NE(Corner(), UiColour(COLOUR_SHADOW));
  ui.Release(INSIDE);
  // One query for each press: dragged away, disabled halfway, refused by the handler.
  EXPECT_EQ(Heard(), Events(3, EVENT_PRESS_QUERY));
}

TEST_F(ImageButton, HoveringDoesNotKeepItAliveInADisabledOrHiddenForm) {
  for (const auto set : {&CWidget::SetEnabled, &CWidget::SetVisible}) {
    // Leaving first makes the second round start with a fresh hover.
    ui.MoveTo(OUTSIDE);
    ui.MoveTo(INSIDE);
    ASSERT_TRUE(button.HasCapture());
    (owner.*set)(false);
    ui.Press(INSIDE);
    ui.Release(INSIDE);
    EXPECT_EQ(Heard(), Events());
    EXPECT_FALSE(ui.IsCapturing());
    (owner.*set)(true);
  }
}

TEST_F(ImageButton, DisabledPictureKeepsOnlyItsDarkPixels) {
  const Colour navy = PackRgb565(0, 0, 128);
  const Colour yellow = PackRgb565(255, 255, 0);
  CCanvas picture(16, 16);
  picture.Clear(BITMAP_KEY_COLOUR);
  picture.SetPixel(4, 4, navy);
  picture.SetPixel(8, 4, yellow);
  const SharedBuffer<uint8_t> bytes = MakeImageFromCanvas(picture);
  button.SetImage(ResourceBitmap::FromBytes({bytes.begin(), bytes.end()}));
  const auto samples = [&] {
    return std::vector{ui.PixelAt(button, {4, 4}), ui.PixelAt(button, {5, 5}),
                       ui.PixelAt(button, {8, 4})};
  };
  const Colour face = UiColour(COLOUR_FACE);
  EXPECT_EQ(samples(), (std::vector{navy, face, yellow}));
  button.SetEnabled(false);
  // The dark pixel at (4, 4) turns 0x8410 and its lower right neighbour, empty in the picture,
  // turns 0xFFFF. The yellow pixel gives way to the face.
  EXPECT_EQ(samples(), (std::vector<Colour>{0x8410, 0xFFFF, face}));
  button.SetImage(nullptr);
}

TEST_F(Button, CheckBoxFlipsOnEveryClickAndRadioButtonOnlyTurnsOn) {
  CCheckBox box(&owner, "Sound");
  CRadioButton radio(&owner, "Quickest");
  box.MoveTo(10, 10);
  radio.MoveTo(10, 40);
  box.SetVisible(true);
  radio.SetVisible(true);
  EXPECT_EQ(box.GetRect(), Rect::FromSize(10, 10, TextWidth(UI_FONT_NORMAL, "Sound") + 20, 15));
  EXPECT_TRUE(ui.Shows(radio, "Quickest"));

  // Setting the state from code reports nothing, and neither does a drag that ends outside. The
  // box stays checked, so the first click below turns it off.
  box.SetChecked(true);
  ui.Drag(INSIDE, OUTSIDE);
  EXPECT_EQ(Heard(), Events{});
  for (const bool expected : {false, true}) {
    ui.Click(box);
    EXPECT_EQ(box.IsChecked(), expected);
    EXPECT_EQ(ui.PixelAt(box, {5, 9}), UiColour(expected ? COLOUR_BLACK : COLOUR_WHITE));
    EXPECT_EQ(Heard(), Events{EVENT_VALUE_CHANGED});
  }

  // The second click finds the radio button already on, so two clicks give one notification.
  ui.Click(radio);
  ui.Click(radio);
  EXPECT_TRUE(radio.IsChecked());
  EXPECT_EQ(Heard(), Events{EVENT_VALUE_CHANGED});
}

}  // namespace
}  // namespace tarnwick
