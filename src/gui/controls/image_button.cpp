#include "gui/controls/image_button.h"

#include "foundation/locale/built_in_images.h"
#include "gui/controls/query.h"
#include "gui/graphics/image.h"
#include "gui/native/screen.h"

namespace tarnwick {
namespace {

constexpr int MIN_SIZE = 16;
constexpr int SKIP_PIXEL = -1;

// The disabled look keeps only the dark pixels of the picture.
template <Colour INK>
int DarkPixelsAs(Colour stored) {
  constexpr int BRIGHTEST_KEPT = 32;  // of 63
  const int red = stored >> 11;
  const int green = (stored >> 5) & 0x3F;
  const int blue = stored & 0x1F;
  const int brightness = (green + 2 * (red + blue)) / 3;
  return stored == BITMAP_KEY_COLOUR || brightness > BRIGHTEST_KEPT ? SKIP_PIXEL : INK;
}

}  // namespace

CImageButton::CImageButton(CWidget* parent, const ResourceBitmap* image, bool hover_raise)
    : CWidget(parent), image_(image), hover_raise_(hover_raise) {}

void CImageButton::SetImage(const ResourceBitmap* image) {
  if (std::exchange(image_, image) != image) Repaint();
}

void CImageButton::SetToggled(bool toggled) {
  if (std::exchange(toggled_, toggled) != toggled) Repaint();
}

void CImageButton::AdjustRect(int& /*x*/, int& /*y*/, int& width, int& height) {
  width = std::max(width, MIN_SIZE);
  height = std::max(height, MIN_SIZE);
}

void CImageButton::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  if (image_) {
    const auto [x, y] =
        CentreRect(GetClientRect(), image_->Width(), image_->Height(), false).TopLeft();
    if (IsEnabled()) {
      DrawResourceImage(image_, x, y, canvas, SkipKeyColour);
    } else {
      DrawResourceImage(image_, x + 1, y + 1, canvas, DarkPixelsAs<RGB565_WHITE>);
      DrawResourceImage(image_, x, y, canvas, DarkPixelsAs<PackRgb565(128, 128, 128)>);
    }
  }
  DrawBevel(canvas, GetClientRect(), {.outer = CurrentBevel()});
}

BevelStyle CImageButton::CurrentBevel() const {
  if ((toggle_mode_ && toggled_) || (inside_ && pressed_)) return BEVEL_SUNKEN;
  return inside_ && hover_raise_ ? BEVEL_RAISED : BEVEL_NONE;
}

void CImageButton::OnEvent(Event& event) {
  const bool inside = event.IsMouse() && PointInRect(event.Position(), GetClientRect());
  switch (event.type) {
    case EVENT_LEFT_DOWN: OnPress(inside); break;
    case EVENT_MOUSE_MOVE: OnMove(inside); break;
    case EVENT_LEFT_UP: OnRelease(inside); break;
    case EVENT_CAPTURE_LOST: SetState(false, false); break;
    case EVENT_ENABLED_CHANGED:
      if (IsEnabled()) break;
      ReleaseCapture();
      SetState(false, false);
      break;
    default: break;
  }
}

void CImageButton::OnPress(bool inside) {
  EventQuery query;
  AskSelfThenParent(*this, {EVENT_PRESS_QUERY, &query});
  if (query.allow || inside) SetCapture();
  SetState(query.allow, inside);
}

void CImageButton::OnMove(bool inside) {
  // Holding the capture while hovered is the only way to see the pointer leave.
  if (inside) {
    SetCapture();
  } else if (!pressed_) {
    ReleaseCapture();
  }
  SetState(pressed_, inside);
}

void CImageButton::OnRelease(bool inside) {
  ReleaseCapture();
  const bool clicked = pressed_ && inside;
  if (clicked && toggle_mode_) toggled_ = !toggled_;
  SetState(false, false);
  if (clicked) NotifyClicked();
}

void CImageButton::SetState(bool pressed, bool inside) {
  if (pressed == pressed_ && inside == inside_) return;
  pressed_ = pressed;
  inside_ = inside;
  Repaint();
}

}  // namespace tarnwick
