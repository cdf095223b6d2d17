#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// One line of text in the ordinary UI font, seen through a field that may be too narrow for it,
// with a caret that stays in view. The line scrolls by whole characters and never past the caret.
// X values are in the field's client coordinates. The moves return whether the caret moved.
class TextLine {
 public:
  // Where the first visible character starts.
  static constexpr int LEFT = 1;

  static int CharWidth(char character);

  const String& Text() const { return text_; }
  int Caret() const { return caret_; }
  int CaretX() const { return caret_x_; }
  int FirstVisible() const { return first_visible_; }
  // No visible character ends beyond this x.
  int Right() const { return right_; }

  void SetFieldWidth(int width);
  // Replaces the text and puts the caret at its start.
  void Reset(const String& text);
  // Replaces the text by one that is the same up to the caret.
  void ReplaceTail(const String& text) { text_ = text; }

  // Steps that scroll bring up to half a field of further text into view.
  bool StepLeft();
  bool StepRight();
  bool Home();
  bool End();
  void MoveTo(int index);
  // To the visible character boundary nearest to x; a tie goes to the left one.
  bool PlaceAt(int x);

 private:
  // One pixel further in, so that the caret of a fresh text stands clear of the border.
  static constexpr int FRESH_CARET_X = LEFT + 1;

  int WidthAt(int index) const { return CharWidth(text_[index]); }
  int HalfField() const { return right_ >> 1; }
  // Moves the caret one character on; true when that scrolled the line.
  bool Advance();
  void RevealTextAhead();

  String text_;
  int first_visible_ = 0;
  int caret_ = 0;
  int caret_x_ = FRESH_CARET_X;
  int right_ = 0;
};

}  // namespace tarnwick
