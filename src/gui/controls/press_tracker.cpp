/*
 * Follows a left press under mouse capture until a release, a lost capture or a disabled widget
 * ends it.
 */
#include "gui/controls/press_tracker.h"

namespace tarnwick {

PressTracker::Step PressTracker::Handle(CWidget& widget, const Event& event) {
  if (event.type == EVENT_LEFT_DOWN) {
    if (!tracking_) {
      tracking_ = true;
      widget.SetCapture();
      SetPushed(widget, true);
    }
    return pushed_ ? Step::PRESSED : Step::NONE;
  }
  if (!tracking_) return Step::NONE;

  // Read before Stop clears the flag. A release outside is no click, because the last move has
  // already cleared it.
  const bool clicked = event.type == EVENT_LEFT_UP && pushed_;
  if (event.type == EVENT_MOUSE_MOVE) {
    SetPushed(widget, PointInRect(event.Position(), widget.GetClientRect()));
  } else if (event.type == EVENT_LEFT_UP || event.type == EVENT_CAPTURE_LOST ||
             !widget.IsEnabled()) {
    // A disabled widget would never see the release.
    Stop(widget);
  }
  return clicked ? Step::CLICKED : Step::NONE;
}

void PressTracker::SetPushed(CWidget& widget, bool pushed) {
  if (std::exchange(pushed_, pushed) != pushed) widget.Repaint();
}

void PressTracker::Stop(CWidget& widget) {
  // Cleared first, so that a capture loss reported during the release finds no press to stop.
  tracking_ = false;
  widget.ReleaseCapture();
  SetPushed(widget, false);
}

}  // namespace tarnwick
