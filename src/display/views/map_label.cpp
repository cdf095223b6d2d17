#include "display/views/map_label.h"

#include <cstdlib>

#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr Colour BOX_COLOUR = PackRgb565(48, 9, 160);
// A label further from the view's corner than this is not made, which keeps its sums in range.
constexpr Rect REACH = {-1'000'000, -1'000'000, 1'000'000, 1'000'000};

// The nearest of the eight steps to a neighbouring pixel.
Point StepToward(int64_t dx, int64_t dy) {
  const auto sign = [](int64_t value) { return value < 0 ? -1 : 1; };
  if (std::abs(dx) > 2 * std::abs(dy)) return {sign(dx), 0};
  if (std::abs(dy) > 2 * std::abs(dx)) return {0, sign(dy)};
  return {sign(dx), dy > 0 ? 1 : -1};
}

// Where a span starts that lies before, across or after a coordinate.
int SpanStart(int at, int side, int length, int gap) {
  if (side == 0) return at - length / 2;
  return side > 0 ? at + gap : at + 1 - length - gap;
}

CMapLabel LabelBeside(Point at, Point side, int gap, const String& text) {
  const String shown = text.IsEmpty() ? " " : text;
  const int width = TextWidth(UI_FONT_NORMAL, shown) + 1;
  const int height = TextHeight(UI_FONT_NORMAL);
  return {shown, Rect::FromSize(SpanStart(at.x, side.x, width, gap),
                                SpanStart(at.y, side.y, height, gap), width, height)};
}

}  // namespace

void CMapLabel::Draw(CCanvas& canvas) const {
  canvas.FillRect(rect.Grown(2), BOX_COLOUR);
  canvas.DrawRect(rect.Grown(2), RGB565_WHITE);
  DrawUiText(canvas, UI_FONT_NORMAL, text, rect.x0, rect.y0, RGB565_WHITE);
}

void AddLabelPair(CVector<CMapLabel>& labels, Point from, Point toward, int gap, const String& left,
                  const String& right) {
  if (!PointInRect(from, REACH)) return;
  const Point ahead = StepToward(int64_t{toward.x} - from.x, int64_t{toward.y} - from.y);
  labels.Append(LabelBeside(from, {ahead.y, -ahead.x}, gap, left));
  labels.Append(LabelBeside(from, {-ahead.y, ahead.x}, gap, right));
}

}  // namespace tarnwick
