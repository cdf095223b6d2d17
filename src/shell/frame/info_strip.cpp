/*
 * Keeps the kind, category and name of one map object and paints them as an icon and a line of
 * text. SetContent only stores and asks for a repaint; Paint does all the drawing from the stored
 * values.
 */
#include "shell/frame/info_strip.h"

#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "shell/hovered_object.h"

namespace tarnwick {
namespace {

constexpr int HEIGHT = 22;
constexpr Rect ICON_BOX = {3, 4, 18, 19};
constexpr int TEXT_LEFT = 23;

}  // namespace

CInfoStrip::CInfoStrip(CWidget* parent) : CStatusBar(parent) { SetHeight(HEIGHT); }

void CInfoStrip::SetContent(HoverKind kind, int32_t category, const String& name) {
  // The same content again would only cause a needless repaint.
  if (kind == kind_ && category == category_ && name == name_) return;
  kind_ = kind;
  category_ = category;
  name_ = name;
  Repaint();
}

void CInfoStrip::AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& height) {
  // Whatever height the layout asks for, the strip keeps its own.
  height = HEIGHT;
}

void CInfoStrip::Paint(CCanvas& canvas) {
  CStatusBar::Paint(canvas);
  if (kind_ == HOVER_NONE) return;
  canvas.FillRect(ICON_BOX, UiColour(COLOUR_WHITE));
  DrawResourceImage(HoverIcon(kind_, category_), ICON_BOX.x0, ICON_BOX.y0, canvas);
  // Centres the text and moves it down by one pixel: 22 high with text of 12 gives (22 - 12) / 2 +
  // 1 = 6.
  const int top = (WidgetClientHeight(*this) - TextHeight(UI_FONT_NORMAL)) / 2 + 1;
  DrawUiText(canvas, UI_FONT_NORMAL, name_, TEXT_LEFT, top, UiColour(COLOUR_BLACK));
}

}  // namespace tarnwick
