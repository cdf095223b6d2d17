/*
 * Tracks the caret and the scroll position by adding and subtracting character widths. The caret's
 * x is LEFT plus the widths from the first visible character to the caret, and one pixel more
 * after a Reset until it is computed afresh. Whatever changes one of the three values must
 * therefore adjust the others.
 */
#include "gui/controls/text_line.h"

#include "gui/graphics/ui_text.h"

namespace tarnwick {

int TextLine::CharWidth(char character) { return UiFontCharSize(UI_FONT_NORMAL, character).width; }

void TextLine::SetFieldWidth(int width) {
  const int right = width - 1 - LEFT;
  if (std::exchange(right_, right) == right) return;
  const int caret = caret_;
  // Replays the way from the start, so that the scrolling suits the new width.
  Home();
  while (caret_ < caret) Advance();
}

void TextLine::Reset(const String& text) {
  text_ = text;
  first_visible_ = 0;
  caret_ = 0;
  caret_x_ = FRESH_CARET_X;
}

bool TextLine::StepLeft() {
  if (caret_ == 0) return false;
  caret_x_ -= WidthAt(--caret_);
  if (caret_ >= first_visible_) return true;

  first_visible_ = caret_;
  caret_x_ = LEFT;
  // The caret has passed the left edge, so earlier text is brought in. With a right limit of 98
  // and characters 8 pixels wide, six fit: the caret goes from 1 to 49.
  while (first_visible_ > 0 && caret_x_ + WidthAt(first_visible_ - 1) <= LEFT + HalfField()) {
    caret_x_ += WidthAt(--first_visible_);
  }
  return true;
}

bool TextLine::StepRight() {
  if (caret_ == text_.Length()) return false;
  if (Advance()) RevealTextAhead();
  return true;
}

bool TextLine::Home() {
  if (caret_ == 0) return false;
  caret_ = 0;
  first_visible_ = 0;
  caret_x_ = LEFT;
  return true;
}

bool TextLine::End() {
  if (caret_ == text_.Length()) return false;
  while (caret_ < text_.Length()) Advance();
  return true;
}

void TextLine::MoveTo(int index) {
  while (caret_ > index && StepLeft()) {
  }
  while (caret_ < index && StepRight()) {
  }
}

bool TextLine::PlaceAt(int x) {
  int index = first_visible_;
  int edge = LEFT;
  while (index < text_.Length()) {
    const int next_edge = edge + WidthAt(index);
    // For a character from 1 to 9, x = 5 stays at its left edge and x = 6 goes on to the right
    // one.
    if (next_edge > right_ || x - edge <= next_edge - x) break;
    edge = next_edge;
    ++index;
  }
  if (index == caret_) return false;
  caret_ = index;
  caret_x_ = edge;
  return true;
}

bool TextLine::Advance() {
  caret_x_ += WidthAt(caret_++);
  const bool scrolls = caret_x_ > right_;
  while (caret_x_ > right_ && first_visible_ < caret_) caret_x_ -= WidthAt(first_visible_++);
  return scrolls;
}

// Scrolls on by at most half a field, and stops early once the end of the text is in view. Each
// character dropped at the left makes room that the inner loop fills at the right.
void TextLine::RevealTextAhead() {
  int first_hidden = caret_;
  int width_ahead = 0;  // of the visible text after the caret
  int budget = HalfField();
  while (first_hidden < text_.Length() && first_visible_ < caret_ &&
         WidthAt(first_visible_) <= budget) {
    const int scrolled = WidthAt(first_visible_++);
    caret_x_ -= scrolled;
    budget -= scrolled;
    while (first_hidden < text_.Length() &&
           caret_x_ + width_ahead + WidthAt(first_hidden) <= right_) {
      width_ahead += WidthAt(first_hidden++);
    }
  }
}

}  // namespace tarnwick
