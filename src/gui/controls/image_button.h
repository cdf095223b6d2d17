#pragma once

#include "gui/desktop/app_desktop.h"
#include "gui/desktop/bevel.h"
#include "gui/desktop/widget.h"

namespace tarnwick {

struct ResourceBitmap;

// A flat toolbar button with a bitmap, at least 16 x 16. Before it takes a press it sends
// EVENT_PRESS_QUERY, which a handler may refuse. A release
// inside sends EVENT_CLICKED, after flipping the toggle state in toggle mode.
class CImageButton : public CWidget {
 public:
  // With `hover_raise` the button rises while the pointer is over it.
  explicit CImageButton(CWidget* parent, const ResourceBitmap* image = nullptr,
                        bool hover_raise = !HandheldLayout);

  // The bitmap is not owned, and may be null. Its key colour is transparent.
  void SetImage(const ResourceBitmap* image);
  void SetToggleMode(bool toggle_mode) { toggle_mode_ = toggle_mode; }
  bool IsToggled() const { return toggled_; }
  void SetToggled(bool toggled);

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  void OnPress(bool inside);
  void OnMove(bool inside);
  void OnRelease(bool inside);
  void SetState(bool pressed, bool inside);
  BevelStyle CurrentBevel() const;

  const ResourceBitmap* image_;
  bool hover_raise_;
  bool inside_ = false;
  bool pressed_ = false;
  bool toggle_mode_ = false;
  bool toggled_ = false;
};

}  // namespace tarnwick
