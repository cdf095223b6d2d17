/*
 * Keeps the split as a percentage and turns it into pixel rectangles for both panes at each
 * layout. A press stores the pointer's offset from the bar's middle, and that stored offset is
 * also the sign that a drag is running. Moves then shift just the bar, and the release turns its
 * coordinate back into a percentage and lays out the panes once. Losing the capture ends the drag
 * without a drop, so the old split stays.
 */
#include "gui/controls/splitter.h"

#include "foundation/core/math.h"

namespace tarnwick {

CSplitter::CSplitter(CWidget* parent, bool side_by_side)
    : CWidget(parent), side_by_side_(side_by_side) {
  drag_bar_.SetColour(COLOUR_BLACK);
}

void CSplitter::Configure(CWidget* first, CWidget* second, int minimum, int maximum, int split) {
  first_ = first;
  second_ = second;
  minimum_ = minimum;
  maximum_ = maximum;
  split_ = split;
  OnLayout();
}

void CSplitter::SetGap(int gap) {
  if (std::exchange(gap_, gap) != gap) OnLayout();
}

int CSplitter::LastCoordinate() const { return Along(GetClientRect().BottomRight()); }

// Percentages refer to the last coordinate, not to the size: at 201 pixels, 50 percent is
// coordinate 100. The 64-bit product cannot overflow.
int CSplitter::CoordinateOf(int percent) const {
  return static_cast<int>(int64_t{LastCoordinate()} * percent / 100);
}

Rect CSplitter::Section(int from, int to) const {
  const Rect client = GetClientRect();
  return side_by_side_ ? Rect{from, client.y0, to, client.y1}
                       : Rect{client.x0, from, client.x1, to};
}

void CSplitter::OnLayout() {
  const RepaintLock lock(this);
  if (first_ && second_) {
    // A pane without room lies just outside the splitter.
    const int first_end = CoordinateOf(split_) - gap_ - 1;
    const int second_start = CoordinateOf(split_) + gap_ + 1;
    // With the split at 0 and a gap of 2 this pane runs from -3 to -3, so its rectangle stays
    // ordered while it lies outside.
    first_->SetRect(Section(std::min(0, first_end), first_end));
    second_->SetRect(Section(second_start, std::max(LastCoordinate(), second_start)));
  } else if (CWidget* only = first_ ? first_ : second_) {
    only->SetRect(GetClientRect());
  }
}

void CSplitter::OnEvent(Event& event) {
  if (event.type == EVENT_LEFT_DOWN) {
    drag_offset_ = Along(event.Position()) - CoordinateOf(split_);
    SetCapture();
    ShowDragBar(CoordinateOf(split_));
  }
  if (!drag_offset_) return;

  if (event.type == EVENT_MOUSE_MOVE) {
    ShowDragBar(DraggedCoordinate(event.Position()));
  } else if (event.type == EVENT_CAPTURE_LOST) {
    EndDrag();
  } else if (event.type == EVENT_LEFT_UP) {
    // Read before EndDrag, which clears the offset that this needs.
    const int coordinate = DraggedCoordinate(event.Position());
    EndDrag();
    Drop(coordinate);
  }
}

void CSplitter::OnChildEvent(CWidget* child, const Event& event) {
  if (child != &drag_bar_) ForwardToParent(child, event);
}

int CSplitter::DraggedCoordinate(Point pointer) const {
  const int wanted = Along(pointer) - *drag_offset_;
  // In this nesting the maximum wins if the limits are crossed.
  return std::min(std::max(wanted, CoordinateOf(minimum_)), CoordinateOf(maximum_));
}

void CSplitter::ShowDragBar(int coordinate) {
  drag_bar_.Raise();
  drag_bar_.Place(Section(coordinate - gap_, coordinate + gap_));
}

void CSplitter::EndDrag() {
  drag_offset_.reset();
  drag_bar_.SetVisible(false);
  ReleaseCapture();
}

void CSplitter::Drop(int coordinate) {
  const int last = LastCoordinate();
  // A splitter of one pixel has no length to divide by. Whole percentages move the bar a little:
  // with a last coordinate of 300, a drop at 100 stores 33, which lies at 99.
  const int percent = last == 0 ? 0 : RoundToInt(coordinate * 100.0 / last);
  const int split = std::min(std::max(percent, minimum_), maximum_);
  // Decided now: a handler may configure the splitter anew.
  const bool at_minimum = split <= minimum_;
  const bool at_maximum = split >= maximum_;
  if (std::exchange(split_, split) != split) {
    OnLayout();
    NotifyValueChanged();
  }
  if (at_minimum) SendEvent(EVENT_SPLIT_AT_MIN);
  if (at_maximum) SendEvent(EVENT_SPLIT_AT_MAX);
}

}  // namespace tarnwick
