/*
 * Opens message boxes on a test desktop and checks their content, their layout and their answers.
 * Each box runs inside a function given to TestDesktop::Start, which comes back while the box is
 * still up, so the test can look at the screen and then act as the user. What the started function
 * assigns is there once the box has ended.
 */
#include "gui/services/message_box.h"

#include <gtest/gtest.h>

#include "foundation/locale/built_in_images.h"
#include "foundation/locale/messages.h"
#include "gui/graphics/ui_text.h"
#include "support/gui/test_desktop.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

// Compares the icon pixel by pixel with the active window, where it must begin 10 pixels from the
// left and the top. The key colour marks holes in the picture, so the background is expected
// there.
bool ShowsIcon(const TestDesktop& ui, MessageBoxIconId id) {
  const ResourceBitmap& icon = *MessageBoxIcon(id);
  for (int y = 0; y < icon.Height(); ++y) {
    for (int x = 0; x < icon.Width(); ++x) {
      const Colour stored = icon.Pixel(x, y);
      const Colour expected = stored == BITMAP_KEY_COLOUR ? UiColour(COLOUR_BACKGROUND) : stored;
      if (ui.PixelAt(*ui.Active(), {10 + x, 10 + y}) != expected) return false;
    }
  }
  return true;
}

TEST(MessageBox, AMessageHasTheIconOfItsKindAndOnlyOk) {
  const std::pair<MessageId, MessageBoxIconId> cases[] = {
      {MSG_ARRIVED, BOX_ICON_INFORMATION},
      {MSG_CHARACTERS_IGNORED, BOX_ICON_INFORMATION},
      {MSG_CONFIRM_SUPPRESS_MAP, BOX_ICON_QUESTION},
      {MSG_CONFIRM_SUPPRESS_POI_TYPE, BOX_ICON_WARNING},
      {MSG_WRONG_BITMAP_SIZE, BOX_ICON_ERROR}};
  TestDesktop ui;
  for (const auto& [message, icon] : cases) {
    ui.Start([&] { ShowMessage(message); });
    EXPECT_TRUE(ui.ShowsMessage(message));
    EXPECT_FALSE(ui.ShowsMessage(MSG_PLEASE_WAIT));
    EXPECT_TRUE(ShowsIcon(ui, icon)) << message;
    EXPECT_FALSE(ui.Shows("Cancel"));
    ui.Click("OK");
    ASSERT_EQ(ui.ModalDepth(), 0);
  }
}

TEST(MessageBox, OnlyYesMeansYes) {
  TestDesktop ui;
  // The optional tells a box that has not returned from one that answered no: while empty it
  // equals neither true nor false.
  const auto answer_after = [&](const std::function<void()>& user) {
    std::optional<bool> answer;
    ui.Start([&] { answer = ShowYesNo(MSG_CONFIRM_SUPPRESS_MAP); });
    ui.SaveScreenshot("message_box");
    user();
    return answer;
  };
  EXPECT_EQ(answer_after([&] { ui.Click("Yes"); }), true);
  EXPECT_EQ(answer_after([&] { ui.Click("No"); }), false);
  EXPECT_EQ(answer_after([&] { ui.CloseWindow(); }), false);
  EXPECT_EQ(answer_after([&] { ui.Quit(); }), false);
}

TEST(MessageBox, WrapsForTheScreen) {
  const struct {
    int screen, wrap, around, left;
  } cases[] = {{840, 445, 80, 60}, {240, 135, 70, 53}, {100, 20, 70, 53}};
  String text = "First";
  for (int word = 0; word < 25; ++word) text += " word";
  for (const auto& c : cases) {
    TestDesktop ui(c.screen, 480);
    ui.Start([&] { RunMessageBox(ui.Desktop(), "Title", text, "OK", "", BOX_ICON_ERROR); });
    const TextSize wrapped = MeasureWrappedText(UI_FONT_NORMAL, text, c.wrap);
    // On the 840 screen the 80 pixels around the text are 60 before it and 20 after it.
    EXPECT_EQ(ui.Active()->GetWidth(), wrapped.width + c.around);
    EXPECT_EQ(ui.Active()->GetHeight(), wrapped.height + 88);
    EXPECT_NEAR(ui.FindText("First")->x0, ui.Active()->ClientToDesktop({c.left, 0}).x, 1);
    EXPECT_TRUE(ui.Shows("Title"));
  }
}

TEST(MessageBox, AShortTextLeavesRoomForBothButtons) {
  TestDesktop ui;
  ui.Start([&] { RunMessageBox(ui.Desktop(), "", "Sure?", "Yes", "No", BOX_ICON_QUESTION); });
  for (const char* caption : {"Yes", "No"}) {
    EXPECT_TRUE(RectInside(ui.Find(caption)->GetRect(), ui.Active()->GetClientRect()));
  }
  // x1 is a button's last column: if Yes ends at 74, No begins at 81 and six columns stay free.
  EXPECT_EQ(ui.Find("No")->GetRect().x0, ui.Find("Yes")->GetRect().x1 + 7);
}

}  // namespace
}  // namespace tarnwick
