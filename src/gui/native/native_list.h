#pragma once

#include "foundation/containers/array.h"
#include "foundation/locale/resource_list.h"
#include "gui/native/native_control.h"

namespace tarnwick {

struct NativeListRow {
  String text;
  const ResourceBitmap* icon = nullptr;
};

// A scrolling list with one selected row or none. Choosing a row sends COMMAND_CHANGED, and a
// double click on it COMMAND_DOUBLE_CLICKED. A typed character goes to the next row that begins
// with it.
class CNativeList : public CNativeControl {
 public:
  // The height at which so many rows fit exactly.
  static int HeightFor(int rows);

  bool HandleMessage(const WindowMessage& message) override;

  // Shows them from the top, with none selected.
  void SetRows(CVector<NativeListRow> rows);
  // -1 for none.
  int Selection() const { return selection_; }
  // Scrolls the row into view and sends nothing.
  void Select(int row);

 protected:
  void OnPaint(CCanvas& canvas) override;
  void OnGeometryChanged() override { Select(selection_); }

 private:
  bool OnKey(int key);
  bool OnCharacter(int character);
  void OnPress(const WindowMessage& message);
  void DragThumb(int y);
  // Selects the nearest row that exists, as the user's choice.
  void Choose(int row);
  void ScrollTo(int top);

  int PageRows() const;
  int LastTop() const;
  // The strip of the scroll bar, which is empty when all rows fit, and the thumb within it.
  Rect Track() const;
  Rect Thumb() const;
  void PaintRow(CCanvas& canvas, int row) const;

  CVector<NativeListRow> rows_;
  int selection_ = -1;
  int top_ = 0;
  // While the thumb is dragged: how far below its top it is held.
  std::optional<int> thumb_grip_;
};

}  // namespace tarnwick
