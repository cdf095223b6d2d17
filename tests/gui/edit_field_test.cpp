/*
 * Checks single-line text editing at three levels: the scrolling of a bare TextLine, an edit field
 * driven by simulated keys, mouse and clock, and a number field that filters typing. The random
 * tests use fixed seeds, so a failure repeats at the same width and step. PlainEditor follows the
 * same editing rules on a std::string; field and model get the same action and are compared after
 * every step. Heard() empties the list of events as it returns them, so a check covers what
 * happened since the one before.
 */
#include "gui/controls/edit_field.h"

#include <functional>
#include <random>
#include <string>

#include "gui/control_test.h"
#include "gui/controls/number_field.h"
#include "gui/graphics/ui_text.h"
#include "platform/clipboard.h"
#include "support/scoped_environment.h"

namespace tarnwick {
namespace {

int WidthOf(std::string_view text) { return TextWidth(UI_FONT_NORMAL, String(text)); }

TEST(TextLine, KeepsTheCaretInViewAtAnyWidth) {
  const std::string text = "Will William mill 1111 WWW iii till midnight";
  std::mt19937 random(1);
  for (const int width : {1, 3, 8, 13, 25, 60, 400}) {
    TextLine line;
    line.SetFieldWidth(width);
    line.Reset(text.c_str());
    line.StepRight();
    line.Home();
    for (int step = 0; step < 500; ++step) {
      switch (random() % 6) {
        case 0: line.End(); break;
        // The points run from -5 to width + 4, so places beyond both ends of the field are covered
        // too.
        case 1: line.PlaceAt(static_cast<int>(random() % (width + 10)) - 5); break;
        default: line.MoveTo(static_cast<int>(random() % (text.size() + 1)));
      }
      const int first = line.FirstVisible();
      ASSERT_LE(first, line.Caret());
      ASSERT_EQ(line.CaretX(), 1 + WidthOf(text.substr(first, line.Caret() - first)));
      // For widths 1 and 3 the limit is 1, which is where the text starts, so the view has to
      // begin at the caret itself.
      ASSERT_LE(line.CaretX(), std::max(width - 2, 1));
    }
  }
}

TEST(TextLine, ScrollsAheadByHalfAFieldWhileTextIsHidden) {
  const int digit = WidthOf("0");
  TextLine line;
  // The caret may stand no further than width - 2, here 10 digits + 2, so position 10 still fits
  // and position 11 scrolls. The view then starts five digits, half a field, before the caret: 11
  // - 5 = 6, and on the way back 19 - 5 = 14. At the end nothing is hidden on the right, so ten
  // digits stay visible: 30 - 10 = 20.
  line.SetFieldWidth(10 * digit + 4);
  line.Reset("012345678901234567890123456789");
  line.MoveTo(10);
  EXPECT_EQ(line.FirstVisible(), 0);
  line.StepRight();
  EXPECT_EQ(line.FirstVisible(), 6);
  line.End();
  EXPECT_EQ(line.FirstVisible(), 20);
  line.MoveTo(19);
  EXPECT_EQ(line.FirstVisible(), 14);

  line.PlaceAt(1 + digit / 2);
  EXPECT_EQ(line.Caret(), 14);
  // The text starts at x = 1. Half a digit beyond that still belongs to the boundary before
  // character 14; one pixel more and the caret goes to 15.
  line.PlaceAt(2 + digit / 2);
  EXPECT_EQ(line.Caret(), 15);

  line.SetFieldWidth(400);
  EXPECT_EQ(line.FirstVisible(), 0);
}

class EditField : public ControlTest {
 protected:
  EditField() {
    field.Place(10, 10, 380, 50);
    field.SetFocus();
  }
  void Chord(int held, int key) {
    ui.KeyDown(held);
    ui.Key(key);
    ui.KeyUp(held);
  }
  // On the screen, the boundary before a character of a text that is not scrolled.
  Point Boundary(int index) const {
    return field.ClientToDesktop({1 + WidthOf(field.GetText().View().substr(0, index)), 5});
  }
  static String Clipboard() { return OsGetClipboardText().value_or(""); }

  // Its clipboard stays inside the process.
  const ScopedEnvironment driver{"SDL_VIDEODRIVER", "dummy"};
  CEditField field{&owner};
};

// The selection is what lies between the anchor and the caret.
struct PlainEditor {
  int Size() const { return static_cast<int>(text.size()); }
  std::string Selected() const {
    return text.substr(std::min(anchor, caret), std::abs(anchor - caret));
  }
  void Move(int to, bool extend) {
    // The clamp lets callers overshoot: -9999 and 9999 serve as Home and End, and a step at either
    // edge does nothing. Leaving the anchor in place is what extends the selection.
    caret = std::clamp(to, 0, Size());
    if (!extend) anchor = caret;
  }
  void Insert(const std::string& inserted) {
    // Replaces the selection, or just inserts when it is empty. With "road", anchor 3 and caret 1,
    // inserting "x" replaces two characters from 1 on; the text becomes "rxd" and both ends land
    // on 2.
    const int start = std::min(anchor, caret);
    text.replace(start, std::abs(anchor - caret), inserted);
    Move(start + static_cast<int>(inserted.size()), false);
  }
  void Erase(int direction) {
    // Without a selection, one character in the given direction is selected first. At the edge the
    // clamp leaves the selection empty, and nothing is removed.
    if (anchor == caret) Move(caret + direction, true);
    Insert("");
  }

  std::string text;
  int anchor = 0;
  int caret = 0;
};

TEST_F(EditField, RandomEditingAgreesWithAPlainString) {
  // Only the text is compared, and painting would take most of the time.
  const RepaintLock lock(&field);
  for (const int width : {380, 40, 7}) {
    field.SetWidth(width);
    field.SetText("");
    PlainEditor model;
    std::string copied = "seed";
    OsSetClipboardText("seed");
    std::mt19937 random(width);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto navigate = [&](bool extend) {
      const int choice = below(6);
      // One draw picks both the key and the model's step, so the two arrays must stay in the same
      // order. Up and Down act as Left and Right in a single line.
      ui.Key(std::array{KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_DOWN, KEY_HOME, KEY_END}[choice]);
      model.Move(model.caret + std::array{-1, -1, 1, 1, -9999, 9999}[choice], extend);
    };
    for (int step = 0; step < 1500; ++step) {
      const int action = below(12);
      if (action == 0) {
        navigate(false);
      } else if (action == 1) {
        // A selection with Shift starts anew at the caret, once the caret has moved.
        navigate(false);
        ui.KeyDown(KEY_SHIFT);
        for (int moves = 1 + below(3); moves > 0; --moves) navigate(true);
        ui.KeyUp(KEY_SHIFT);
      } else if (action == 2 || action == 3) {
        ui.Key(action == 2 ? KEY_BACKSPACE : KEY_DELETE);
        model.Erase(action == 2 ? -1 : 1);
      } else if (action == 4 || action == 5) {
        ui.Char(action == 4 ? CHAR_COPY : CHAR_CUT);
        // Copying or cutting an empty selection must leave the clipboard as it was.
        if (!model.Selected().empty()) copied = model.Selected();
        if (action == 5) model.Insert("");
      } else if (action == 6) {
        ui.Char(CHAR_PASTE);
        model.Insert(copied);
      } else if (action == 7 && WidthOf(model.text) < width - 10) {
        // Boundary() needs a text that is not scrolled, hence the width condition and Home. When
        // the text is too wide, this action falls through to typing a character.
        ui.Key(KEY_HOME);
        model.Move(below(model.Size() + 1), false);
        model.Move(below(model.Size() + 1), true);
        // Keeps the press that starts the drag more than 300 ms from an earlier one; otherwise the
        // two would select everything.
        ui.Advance(400);
        ui.Drag(Boundary(model.anchor), Boundary(model.caret));
      } else if (action == 8 && model.Size() > 40) {
        ui.Advance(400);
        ui.DoubleClick(field.ClientToDesktop({1, 5}));
        model.anchor = 0;
        model.caret = model.Size();
      } else {
        // The cast below matters where char is signed: 0xE9 would otherwise be passed as -23
        // instead of 233.
        const char character = "aWi 7\xE9"[below(6)];
        ui.Char(static_cast<uint8_t>(character));
        model.Insert({character});
      }
      ASSERT_EQ(field.GetText().View(), model.text) << "width " << width << ", step " << step;
      ASSERT_EQ(Clipboard().View(), copied);
    }
  }
}

TEST_F(EditField, ReportsOnlyTheUsersChanges) {
  // The fixture asked for a height of 50; the field keeps its own.
  EXPECT_EQ(field.GetHeight(), 21);
  field.SetText("road");
  // SetText leaves the caret at the start, where Backspace has nothing to remove; Control+Right
  // takes it to the end, where Delete has nothing either.
  ui.Key(KEY_BACKSPACE);
  Chord(KEY_CONTROL, KEY_RIGHT);
  ui.Key(KEY_DELETE);
  ui.Key(KEY_RETURN);
  EXPECT_EQ(Heard(), Events{});
  ui.Type("s");
  EXPECT_EQ(Heard(), Events{EVENT_VALUE_CHANGED});
  EXPECT_TRUE(ui.Shows("roads"));
  EXPECT_EQ(field.GetText(), "roads");
}

TEST_F(EditField, PastesTheFirstLineAndCopiesWhileReadOnly) {
  OsSetClipboardText("one\r\ntwo");
  Chord(KEY_SHIFT, KEY_INSERT);
  EXPECT_EQ(field.GetText(), "one");

  field.SetReadOnly(true);
  field.SelectAll();
  for (const int character : {CHAR_CUT, CHAR_PASTE, int{'x'}}) ui.Char(character);
  ui.Key(KEY_DELETE);
  Chord(KEY_CONTROL, KEY_INSERT);
  EXPECT_EQ(field.GetText(), "one");
  // Two lines were put on the clipboard above, so a lone "one" shows that the selection was copied
  // despite the read-only state.
  EXPECT_EQ(Clipboard(), "one");
}

TEST_F(EditField, PressesAtMost300MillisecondsApartSelectEverything) {
  // At 300 ms the second press selects the whole text and x replaces it; at 301 ms it only places
  // the caret after a, which gives "axbc".
  for (const auto& [pause, result] : {std::pair{300, "x"}, {301, "axbc"}}) {
    field.SetText("abc");
    // Keeps the first press of this round apart from the last one of the round before.
    ui.Advance(1000);
    for (int click = 0; click < 2; ++click) {
      ui.Press(Boundary(1));
      ui.Release(Boundary(1));
      ui.Advance(pause);
    }
    ui.Type("x");
    EXPECT_EQ(field.GetText(), result);
  }
}

TEST_F(EditField, CaretBlinksAndSelectionShowsOnlyWithTheFocus) {
  const auto caret_shows = [&] { return ui.PixelAt(field, {2, 1}) == UiColour(COLOUR_BLACK); };
  EXPECT_TRUE(caret_shows());
  ui.Advance(630);
  EXPECT_FALSE(caret_shows());

  field.SetText("abc");
  // The drag ends to the right of the field, and still selects up to the end of the text.
  ui.Drag(Boundary(1), {399, 20});
  const auto selected = [&](int index) {
    // Boundary() lies at y 5 of the field, so this samples y 1, one pixel into the character.
    return ui.PixelAt(Boundary(index) + Point{1, -4}) == UiColour(COLOUR_SELECTION);
  };
  EXPECT_TRUE(!selected(0) && selected(1) && selected(2));
  owner.SetFocus();
  EXPECT_FALSE(selected(2));
}

TEST_F(EditField, ADisabledOrHiddenFieldNeitherBlinksNorShowsItsCaret) {
  const auto caret_shows = [&] { return ui.PixelAt(field, {2, 1}) == UiColour(COLOUR_BLACK); };
  const std::function<void(bool)> hide[] = {[&](bool off) { field.SetEnabled(!off); },
                                            [&](bool off) { owner.SetEnabled(!off); },
                                            [&](bool off) { field.SetVisible(!off); }};
  for (const auto& off : hide) {
    // Giving the focus away and back shows the caret afresh, whatever the round before left
    // behind.
    owner.SetFocus();
    field.SetFocus();
    ASSERT_TRUE(caret_shows());
    off(true);
    EXPECT_FALSE(caret_shows());
    // A blink would have hidden the caret by the time the field is usable again.
    ui.Advance(630);
    off(false);
    EXPECT_TRUE(field.HasFocus() && caret_shows());
  }
}

using NumberField = ControlTest;

TEST_F(NumberField, FiltersTypingAndSettlesWhenTheFocusLeaves) {
  // Characters are taken one at a time, and one that does not fit is dropped. For "-60" in -5 to 5
  // the minus stays but "-6" and "-0" are refused, so "-" remains and settles at the minimum.
  // Overflow must not slip through either: 21474836487 loses its 8 and keeps the 7, and
  // 4294967297, which would wrap to 1 in 32 bits, loses its last digit.
  const struct {
    int32_t minimum, maximum;
    const char *typed, *shown, *settled;
  } cases[] = {{0, 10, "10", "10", "10"},
               {0, 10, "11", "1", "1"},
               {0, 10, "-x5", "5", "5"},
               {0, 10, "05", "0", "0"},
               {20, 99, "7", "7", "20"},
               {3, 9, "", "", "3"},
               {-5, 5, "-3", "-3", "-3"},
               {-5, 5, "-60", "-", "-5"},
               {INT32_MIN, INT32_MAX, "21474836487", "2147483647", "2147483647"},
               {INT32_MIN, INT32_MAX, "-214748364981", "-2147483648", "-2147483648"},
               {INT32_MIN, INT32_MAX, "4294967297", "429496729", "429496729"}};
  for (const auto& c : cases) {
    CNumberField field(&owner);
    field.Place(10, 10, 100, 21);
    field.SetRange(c.minimum, c.maximum, c.maximum);
    field.SetFocus();
    field.SelectAll();
    ui.Key(KEY_DELETE);
    ui.Type(c.typed);
    EXPECT_EQ(field.GetText(), c.shown);
    // The value already obeys the range while the text still shows what was typed: 7 in 20 to 99
    // reads as 20. The text follows when the focus leaves.
    EXPECT_EQ(field.GetValue(), std::stoi(c.settled));
    owner.SetFocus();
    EXPECT_EQ(field.GetText(), c.settled);
  }
}

}  // namespace
}  // namespace tarnwick
