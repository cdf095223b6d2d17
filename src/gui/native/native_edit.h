#pragma once

#include <algorithm>

#include "gui/native/native_control.h"

namespace tarnwick {

// A box for one line of text, which is the window's text, with a selection and the clipboard. It
// scrolls to keep the caret in view. Each change by the user sends COMMAND_CHANGED.
class CNativeEdit : public CNativeControl {
 public:
  OsCursor GetCursor() const override { return OsCursor::TEXT; }
  bool HandleMessage(const WindowMessage& message) override;

  void SelectAll() { Select(0, GetText().Length()); }

 protected:
  void OnPaint(CCanvas& canvas) override;
  // Puts the caret at the end.
  void OnTextChanged() override { Select(GetText().Length(), GetText().Length()); }

 private:
  bool OnKey(int key, bool extend);
  bool OnCharacter(int character);
  void OnPress(const WindowMessage& message);

  void Select(int anchor, int caret);
  void MoveCaret(int caret, bool extend) { Select(extend ? anchor_ : caret, caret); }
  int SelectionStart() const { return std::min(anchor_, caret_); }
  int SelectionEnd() const { return std::max(anchor_, caret_); }
  bool HasSelection() const { return anchor_ != caret_; }
  void ReplaceSelection(const String& text);
  // Deletes the selection or, without one, the text from the caret to `other_end`.
  void Erase(int other_end);
  bool Copy() const;
  void Paste();

  // The x in the client area at which a character starts, and the boundary nearest to an x.
  int XOf(int index) const;
  int IndexAt(int x) const;
  void ScrollToCaret();

  int anchor_ = 0;
  int caret_ = 0;
  int scroll_ = 0;  // in pixels
  bool dragging_ = false;
};

}  // namespace tarnwick
