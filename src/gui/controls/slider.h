#pragma once

#include "gui/desktop/widget.h"

namespace tarnwick {

enum TickStyle { TICKS_BELOW, TICKS_NONE, TICKS_ABOVE };

// Chooses one of a few evenly spaced positions, 8 at first. Sends EVENT_VALUE_CHANGED for every
// step that the user takes, and EVENT_CLICKED when the mouse button is released afterwards.
class CSlider : public CWidget {
 public:
  explicit CSlider(CWidget* parent);

  int GetPosition() const { return position_; }
  // Checks nothing and sends nothing.
  void SetPosition(int position);
  // Ignores a position that does not exist.
  void SetPositionNotify(int position);
  int GetStepCount() const { return step_count_; }
  // A position that no longer exists becomes 0.
  void SetStepCount(int count);
  void SetTrackHeight(int height);
  void SetTickStyle(TickStyle style);

  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  Rect GrooveRect() const;
  Rect ThumbRect() const;
  int StepX(int position) const;
  void PaintTicks(CCanvas& canvas);
  void OnPress(Point pointer);
  void OnDrag(int x);

  int position_ = 0;
  int step_count_ = 8;
  int track_height_ = 9;
  TickStyle tick_style_ = TICKS_BELOW;
  bool dragging_ = false;
  bool thumb_grabbed_ = false;
  int press_x_ = 0;
};

}  // namespace tarnwick
