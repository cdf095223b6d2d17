#pragma once

#include "gui/controls/double_click.h"
#include "gui/controls/text_line.h"
#include "gui/desktop/widget.h"

namespace tarnwick {

// A one-line text field with a selection and the clipboard. Its height is fixed by its border: 21
// with the sunken one. Every change that the user makes to the text sends EVENT_VALUE_CHANGED; the
// setters send nothing. All keys go on to the parent as well.
class CEditField : public CWidget {
 public:
  explicit CEditField(CWidget* parent, WidgetFlags border = WIDGET_BORDER_SUNKEN);

  const String& GetText() const { return line_.Text(); }
  // Puts the caret at the start. Does nothing when the text is the same or AcceptText refuses it.
  void SetText(const String& text);
  // The user can still move the caret, select and copy.
  void SetReadOnly(bool read_only) { read_only_ = read_only; }
  void CaretToEnd();
  // Leaves the caret at the end. The selection lasts until the field loses the focus.
  void SelectAll();

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 protected:
  // Asked before every change, with the whole text that the change would produce.
  virtual bool AcceptText(const String& candidate);

 private:
  // The characters from start up to, but not including, end.
  struct Range {
    bool IsEmpty() const { return start == end; }

    int start = 0;
    int end = 0;
  };

  void OnPress(int x);
  void OnDrag(int x);
  void OnKeyDown(int key);
  void OnKeyUp(int key);
  void OnChar(uint8_t code);
  void OnFocusChanged(bool gained);

  void AfterCaretAction(bool moved);
  void ShowCaret();
  void EndDrag();

  void Erase(int index_without_selection);
  void Insert(const String& text);
  void Replace(Range range, const String& text);
  void Copy();
  void Cut();
  void Paste();

  TextLine line_;
  Range selection_;
  int anchor_ = 0;          // the end of the selection that stays
  bool selecting_ = false;  // the selection follows the caret
  bool dragging_ = false;
  bool shift_down_ = false;
  bool control_down_ = false;
  bool caret_visible_ = false;
  bool read_only_ = false;
  DoubleClickDetector double_click_;
};

}  // namespace tarnwick
