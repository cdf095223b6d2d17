#pragma once

#include <optional>

#include "gui/desktop/fill_panel.h"

namespace tarnwick {

// Two panes with a bar between them that the user drags; they move when it is dropped. Positions
// are percentages of the splitter's size. A drop sends EVENT_VALUE_CHANGED when it changed the
// split, then EVENT_SPLIT_AT_MIN or EVENT_SPLIT_AT_MAX when it lies at a limit. The events of the
// panes go on to the splitter's parent as the panes' own.
class CSplitter : public CWidget {
 public:
  CSplitter(CWidget* parent, bool side_by_side);

  // The first pane is the left or the upper one. Both must already be children of the splitter,
  // which does not own them. Either may be null: the other then takes the whole area.
  void Configure(CWidget* first, CWidget* second, int minimum, int maximum, int split);
  // The bar is 2 * gap + 1 pixels thick; the gap is 2 at first.
  void SetGap(int gap);
  int GetSplit() const { return split_; }

  void OnLayout() override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  int Along(Point point) const { return side_by_side_ ? point.x : point.y; }
  int LastCoordinate() const;
  int CoordinateOf(int percent) const;
  // The whole breadth of the splitter between two coordinates.
  Rect Section(int from, int to) const;
  int DraggedCoordinate(Point pointer) const;
  void ShowDragBar(int coordinate);
  void EndDrag();
  void Drop(int coordinate);

  CWidget* first_ = nullptr;
  CWidget* second_ = nullptr;
  CFillPanel drag_bar_{this};
  bool side_by_side_;
  int gap_ = 2;
  int minimum_ = 0;
  int maximum_ = 100;
  int split_ = 0;
  std::optional<int> drag_offset_;  // from the bar's middle to the pointer, during a drag
};

// Panes left and right of a vertical bar.
class CVerticalSplitter : public CSplitter {
 public:
  explicit CVerticalSplitter(CWidget* parent) : CSplitter(parent, true) {}
};

// Panes above and below a horizontal bar.
class CHorizontalSplitter : public CSplitter {
 public:
  explicit CHorizontalSplitter(CWidget* parent) : CSplitter(parent, false) {}
};

}  // namespace tarnwick
