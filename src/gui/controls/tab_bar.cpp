/*
 * Draws the frame and the tabs, and leaves the pages to a CTabPages child that also holds the
 * selected index. The bar itself keeps captions and tab positions, in the same order as the pages,
 * so one index serves both. TabRect supplies the rectangles for painting and for hit testing. A
 * press selects the page before it notifies, so a handler already reads the new index.
 */
#include "gui/controls/tab_bar.h"

#include "gui/controls/strokes.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int STRIP_HEIGHT = 20;
constexpr int CAPTION_PADDING = 8;
constexpr int SELECTED_GROWTH = 2;  // how far the selected tab stands out from the others
constexpr int CORNER = 4;
constexpr int MIN_WIDTH = 6;
constexpr int MIN_HEIGHT = STRIP_HEIGHT + 6;

// Leaves the bottom side open, so that the tab runs into the frame. The slope at the top right
// changes from black to white halfway, two pixels in from the edge.
void OutlineTabOnTop(CCanvas& canvas, const Rect& tab) {
  const auto [x0, y0, x1, y1] = tab;
  const int shoulder = y0 + CORNER;
  DrawStrokes(canvas, {{{x1 - 1, shoulder}, {x1 - 1, y1}, COLOUR_SHADOW},
                       {{x1, shoulder}, {x1, y1}, COLOUR_BLACK},
                       {{x1, shoulder}, {x1 - 2, shoulder - 2}, COLOUR_BLACK},
                       {{x1 - 2, shoulder - 2}, {x1 - CORNER, y0}, COLOUR_WHITE},
                       {{x1 - CORNER, y0}, {x0 + CORNER, y0}, COLOUR_WHITE},
                       {{x0 + CORNER, y0}, {x0, shoulder}, COLOUR_WHITE},
                       {{x0, shoulder}, {x0, y1}, COLOUR_WHITE}});
}

void OutlineTabBelow(CCanvas& canvas, const Rect& tab, bool selected) {
  const auto [x0, y0, x1, y1] = tab;
  const int shoulder = y1 - CORNER;
  DrawStrokes(canvas, {{{x1 - 1, shoulder}, {x1 - 1, y0}, COLOUR_SHADOW},
                       {{x1 - 1, shoulder}, {x1 - CORNER, y1 - 1}, COLOUR_SHADOW},
                       {{x1 - CORNER, y1 - 1}, {x0 + CORNER, y1 - 1}, COLOUR_SHADOW},
                       {{x1, shoulder}, {x1, y0}, COLOUR_BLACK},
                       {{x1, shoulder}, {x1 - CORNER, y1}, COLOUR_BLACK},
                       {{x1 - CORNER, y1}, {x0 + CORNER, y1}, COLOUR_BLACK},
                       {{x0 + CORNER, y1}, {x0 + 2, shoulder + 2}, COLOUR_BLACK},
                       {{x0 + 1, shoulder + 1}, {x0, shoulder}, COLOUR_WHITE},
                       {{x0, shoulder}, {x0, y0}, COLOUR_WHITE}});
  // The selected tab starts on the frame's shadow row, one above the black one. Its black right
  // edge has just covered a pixel there, which goes back to shadow to carry that row on.
  if (selected) canvas.SetPixel(x1, y0, UiColour(COLOUR_SHADOW));
}

}  // namespace

CTabBar::CTabBar(CWidget* parent, bool tabs_below) : CWidget(parent), tabs_below_(tabs_below) {
  // Gives the pages their area at once. The qualified name shows that no subclass's override can
  // run from a constructor.
  CTabBar::OnLayout();
}

void CTabBar::AddPage(CWidget* page, const String& caption) {
  const RepaintLock lock(this);
  // Tabs stand side by side. The first leaves room at its left to grow when selected: with a
  // caption 40 pixels wide it starts at 2, is 56 wide, and the next starts at 58.
  const int left = tabs_.IsEmpty() ? SELECTED_GROWTH : tabs_.Last().left + tabs_.Last().width;
  tabs_.Append({caption, left, TextWidth(UI_FONT_NORMAL, caption) + 2 * CAPTION_PADDING});
  pages_.AddPage(page);
  Repaint();
}

void CTabBar::SelectPage(int index) {
  // CTabPages::ShowPage indexes its pages unchecked, so the range is tested here.
  if (index == GetSelectedPage() || index < 0 || index >= tabs_.Count()) return;
  const RepaintLock lock(this);
  pages_.ShowPage(index);
  Repaint();
}

Rect CTabBar::FrameRect() const {
  const auto [x0, y0, x1, y1] = GetClientRect();
  return tabs_below_ ? Rect{x0, y0, x1, y1 - STRIP_HEIGHT} : Rect{x0, y0 + STRIP_HEIGHT, x1, y1};
}

// An unselected tab is 18 pixels high. With tabs on top and the client area starting at 0, the
// frame starts at 20 and such a tab covers rows 2 to 19. The selected one grows to rows 0 to 21
// and is then cut back to end on the frame's edge at 20.
Rect CTabBar::TabRect(int index) const {
  constexpr int HEIGHT = STRIP_HEIGHT - SELECTED_GROWTH;
  const Rect frame = FrameRect();
  const int top = tabs_below_ ? frame.y1 + 1 : frame.y0 - HEIGHT;
  Rect tab = Rect::FromSize(tabs_[index].left, top, tabs_[index].width, HEIGHT);
  if (index != GetSelectedPage()) return tab;

  // The selected tab covers the frame's edge, which is two pixels thick below and one on top.
  tab = tab.Grown(SELECTED_GROWTH);
  if (!tabs_below_) tab.y1 = frame.y0;
  return tab;
}

// At the smallest size, 6 by 26, the frame is 6 by 6 and the page area in OnLayout shrinks to a
// single pixel, but its edges do not cross.
void CTabBar::AdjustRect(int& /*x*/, int& /*y*/, int& width, int& height) {
  width = std::max(width, MIN_WIDTH);
  height = std::max(height, MIN_HEIGHT);
}

void CTabBar::OnLayout() {
  const Rect frame = FrameRect();
  // The frame is one pixel thick at the left and top and two at the right and bottom, so these
  // insets leave one free pixel all round.
  pages_.Place({frame.x0 + 2, frame.y0 + 2, frame.x1 - 3, frame.y1 - 3});
}

void CTabBar::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  const auto [x0, y0, x1, y1] = FrameRect();
  canvas.DrawRect(FrameRect(), UiColour(COLOUR_WHITE));
  DrawStrokes(canvas, {{{x0, y1}, {x1, y1}, COLOUR_BLACK},
                       {{x1, y0}, {x1, y1}, COLOUR_BLACK},
                       {{x0 + 1, y1 - 1}, {x1 - 1, y1 - 1}, COLOUR_SHADOW},
                       {{x1 - 1, y0 + 1}, {x1 - 1, y1 - 1}, COLOUR_SHADOW}});
  // The selected tab overlaps its neighbours and the frame, so it has to be painted after them.
  for (int i = 0; i < tabs_.Count(); ++i) {
    if (i != GetSelectedPage()) PaintTab(canvas, i);
  }
  // The selected index is 0 even without pages, hence the test.
  if (!tabs_.IsEmpty()) PaintTab(canvas, GetSelectedPage());
}

void CTabBar::PaintTab(CCanvas& canvas, int index) {
  const Rect tab = TabRect(index);
  const Rect body = tabs_below_ ? Rect{tab.x0, tab.y0, tab.x1, tab.y1 - CORNER}
                                : Rect{tab.x0, tab.y0 + CORNER, tab.x1, tab.y1};
  canvas.FillRect(body, UiColour(COLOUR_FACE));
  // Fills the sloping corners row by row: one pixel is cut from both ends in the row next to the
  // body, then two, then three. The outermost row is left to the outline.
  for (int cut = 1; cut < CORNER; ++cut) {
    const int y = tabs_below_ ? body.y1 + cut : body.y0 - cut;
    canvas.FillRectLTRB(tab.x0 + cut, y, tab.x1 - cut, y, UiColour(COLOUR_FACE));
  }
  if (tabs_below_) {
    OutlineTabBelow(canvas, tab, index == GetSelectedPage());
  } else {
    OutlineTabOnTop(canvas, tab);
  }
  const int top = body.y0 + ((body.Height() - TextHeight(UI_FONT_NORMAL)) >> 1);
  DrawTextCentred(canvas, UI_FONT_NORMAL, tabs_[index].caption, body.x0, top, body.Width(),
                  UiColour(COLOUR_BLACK));
}

void CTabBar::OnEvent(Event& event) {
  if (event.type == EVENT_LEFT_DOWN) OnPress(event.Position());
  RelayNotification(*this, event);
}

void CTabBar::OnPress(Point pointer) {
  for (int i = 0; i < tabs_.Count(); ++i) {
    if (i == GetSelectedPage() || !PointInRect(pointer, TabRect(i))) continue;
    SelectPage(i);
    NotifyValueChanged();
    return;
  }
}

}  // namespace tarnwick
