#pragma once

#include <optional>

#include "gui/controls/button.h"

namespace tarnwick {

// A bar with two arrow buttons and a proportional thumb. The position runs from 0 to range - page;
// every change that the user makes sends EVENT_VALUE_CHANGED.
class CScrollBar : public CWidget {
 public:
  static constexpr int THICKNESS = 16;

  CScrollBar(CWidget* parent, bool horizontal);

  // The range must be positive. The position is not clamped.
  void SetRange(int position, int range, int page);
  int GetPosition() const { return position_; }
  void SetPosition(int position);
  void SetPositionNotify(int position);

  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  // In pixels along the bar.
  struct Thumb {
    int start = 0;
    int length = 0;
    int travel = 0;
  };
  struct Drag {
    int start_coordinate = 0;
    int start_position = 0;
  };

  int MaxPosition() const { return std::max(range_ - page_, 0); }
  int Along(Point point) const { return horizontal_ ? point.x : point.y; }
  int Length() const;
  // The whole breadth of the bar over a stretch of its length.
  Rect Section(int start, int length) const;
  // Nothing when the bar is too short for one.
  std::optional<Thumb> GetThumb() const;
  void MoveByUser(int64_t position);
  void OnPress(int coordinate);
  void OnDrag(int coordinate);

  CScrollArrowButton first_button_;
  CScrollArrowButton second_button_;
  bool horizontal_;
  int range_ = 100;
  int page_ = 5;
  int position_ = 0;
  std::optional<Drag> drag_;
};

}  // namespace tarnwick
