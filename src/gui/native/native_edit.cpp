/*
 * Edits one line of text through two indices, anchor_ and caret_, whose span is the selection.
 * Caret moves go through Select, and edits by the user through ReplaceSelection, which also tells
 * the parent. Painting first adjusts scroll_, on which each x position from XOf depends.
 */
#include "gui/native/native_edit.h"

#include "gui/graphics/ui_text.h"
#include "gui/native/native_look.h"
#include "platform/clipboard.h"

namespace tarnwick {
namespace {

constexpr int PADDING = 5;
constexpr int CHAR_DELETE = 127;
// The longest path that the system takes.
constexpr int MAX_LENGTH = 4096;

}  // namespace

bool CNativeEdit::HandleMessage(const WindowMessage& message) {
  // The base class goes first: a press takes the focus, which can select the whole text, and
  // OnPress must set the caret after that.
  const bool handled = CNativeControl::HandleMessage(message);
  switch (message.id) {
    case MSG_FOCUS:
      if (message.value != 0) SelectAll();
      return true;
    case MSG_KEY_DOWN: return OnKey(message.value, message.modifiers & MODIFIER_SHIFT);
    case MSG_CHAR: return OnCharacter(message.value);
    case MSG_LEFT_DOWN: OnPress(message); return true;
    case MSG_MOUSE_MOVE:
      // A drag also ends here when a move arrives without the button held, so it does not depend
      // on seeing the release.
      dragging_ &= (message.modifiers & MODIFIER_LEFT_BUTTON) != 0;
      if (dragging_) MoveCaret(IndexAt(message.position.x), true);
      return true;
    default: return handled;
  }
}

bool CNativeEdit::OnKey(int key, bool extend) {
  // With characters 2 to 5 selected, a plain Left goes to 2 and a plain Right to 5, not one step
  // past the caret.
  const bool collapse = HasSelection() && !extend;
  switch (key) {
    case KEY_LEFT: MoveCaret(collapse ? SelectionStart() : caret_ - 1, extend); return true;
    case KEY_RIGHT: MoveCaret(collapse ? SelectionEnd() : caret_ + 1, extend); return true;
    case KEY_HOME: MoveCaret(0, extend); return true;
    case KEY_END: MoveCaret(GetText().Length(), extend); return true;
    case KEY_DELETE: Erase(caret_ + 1); return true;
    default: return false;
  }
}

bool CNativeEdit::OnCharacter(int character) {
  switch (character) {
    case KEY_BACKSPACE: Erase(caret_ - 1); return true;
    case CHAR_SELECT_ALL: SelectAll(); return true;
    case CHAR_COPY: Copy(); return true;
    case CHAR_PASTE: Paste(); return true;
    case CHAR_CUT:
      // The text is removed only once the clipboard has taken it.
      if (Copy()) ReplaceSelection(String());
      return true;
    default:
      if (character < ' ' || character == CHAR_DELETE) return false;
      const auto typed = static_cast<char>(character);
      ReplaceSelection(String(&typed, 1));
      return true;
  }
}

void CNativeEdit::OnPress(const WindowMessage& message) {
  // A repeated click selects the whole text and starts no drag, so the next mouse move cannot
  // shrink the selection.
  dragging_ = message.value < 2;
  if (dragging_) {
    MoveCaret(IndexAt(message.position.x), message.modifiers & MODIFIER_SHIFT);
  } else {
    SelectAll();
  }
}

// Clamping keeps both indices within 0 and the length, so callers may pass caret_ - 1 or caret_ +
// 1 unchecked.
void CNativeEdit::Select(int anchor, int caret) {
  anchor_ = std::clamp(anchor, 0, GetText().Length());
  caret_ = std::clamp(caret, 0, GetText().Length());
  Invalidate(true);
}

// Replacing characters 1 to 3 of "abcd" with "X" gives "aXd" and the caret at 2.
void CNativeEdit::ReplaceSelection(const String& text) {
  const std::string_view old = GetText().View();
  const String head = String(old.substr(0, SelectionStart())) + text;
  const String whole = head + String(old.substr(SelectionEnd()));
  // An insertion that would be too long is dropped whole, but a deletion goes through even if the
  // rest is still over the limit.
  if (whole.Length() > MAX_LENGTH && !text.IsEmpty()) return;
  SetText(whole);
  // Must follow SetText, because OnTextChanged puts the caret at the end.
  MoveCaret(head.Length(), false);
  Notify(COMMAND_CHANGED);
}

void CNativeEdit::Erase(int other_end) {
  // Backspace at the start passes -1, which clamps to the caret; the selection stays empty, so
  // nothing is deleted or sent.
  if (!HasSelection()) Select(other_end, caret_);
  if (HasSelection()) ReplaceSelection(String());
}

bool CNativeEdit::Copy() const {
  return HasSelection() && OsSetClipboardText(String(GetText().CStr() + SelectionStart(),
                                                     SelectionEnd() - SelectionStart()));
}

void CNativeEdit::Paste() {
  const String text = OsGetClipboardText().value_or(String());
  // Without a line break or tab the search gives npos, and substr then takes the whole text.
  const String first_line(text.View().substr(0, text.View().find_first_of("\r\n\t")));
  if (!first_line.IsEmpty()) ReplaceSelection(first_line);
}

int CNativeEdit::XOf(int index) const {
  return PADDING - scroll_ + UiFontTextSize(UI_FONT_NORMAL, GetText().CStr(), index).width;
}

int CNativeEdit::IndexAt(int x) const {
  int index = 0;
  for (int left = XOf(0); index < GetText().Length(); ++index) {
    const int width = UiFontCharSize(UI_FONT_NORMAL, GetText()[index]).width;
    // The middle of a character divides its two boundaries: one that is 8 wide and starts at 5
    // yields its own index up to x = 9, the next from 10.
    if (x <= left + width / 2) break;
    left += width;
  }
  return index;
}

void CNativeEdit::ScrollToCaret() {
  // The lower bound keeps the clamp's range valid when the box is narrower than its padding.
  const int right = std::max(GetClientRect().x1 - PADDING, PADDING);
  // Adds the distance by which the caret lies outside: at x = 130 with right = 95, scroll_ grows
  // by 35.
  scroll_ += XOf(caret_) - std::clamp(XOf(caret_), PADDING, right);
  // No room is left empty on the right while text is hidden on the left.
  scroll_ -= std::clamp(right - XOf(GetText().Length()), 0, scroll_);
}

void CNativeEdit::OnPaint(CCanvas& canvas) {
  ScrollToCaret();
  const Rect client = GetClientRect();
  DrawNativeBox(canvas, client, IsEnabled() ? NATIVE_FIELD : NATIVE_BACKGROUND,
                HasFocus() ? NATIVE_ACCENT : NATIVE_BORDER);
  canvas.SetClipRect(canvas.ClipRect().Grown(-2));
  const int top = (client.Height() - TextHeight(UI_FONT_NORMAL)) / 2 - 1;
  const int bottom = top + TextHeight(UI_FONT_NORMAL) + 1;
  if (HasFocus()) {
    canvas.FillRectLTRB(XOf(anchor_), top, XOf(caret_), bottom, NATIVE_PALE_ACCENT);
    // Right and bottom edges are inclusive, so equal x values give a caret one pixel wide.
    canvas.FillRectLTRB(XOf(caret_), top, XOf(caret_), bottom, NATIVE_TEXT);
  }
  DrawNativeLabel(canvas, client.Moved(XOf(0), 0), GetText(),
                  IsEnabled() ? NATIVE_TEXT : NATIVE_DISABLED_TEXT);
}

}  // namespace tarnwick
