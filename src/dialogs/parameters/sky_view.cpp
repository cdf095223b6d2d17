#include "dialogs/parameters/sky_view.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/angles.h"
#include "foundation/core/text.h"
#include "foundation/locale/coordinate_text.h"
#include "foundation/locale/messages.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr Colour GREY = PackRgb565(160, 160, 160);
constexpr Colour LIGHT_GREY = PackRgb565(192, 192, 192);
constexpr int RULE_MARGIN = 5;

constexpr int BARS_MARGIN = 4;
constexpr int BAR_NUMBER_HEIGHT = 15;
constexpr int BAR_HALF_WIDTH = 3;
constexpr int EMPTY_SLOT_DASH_OFFSET = 10;
constexpr int MAX_LEVEL = 99;

constexpr int COMPASS_MARGIN = 10;
constexpr char DEGREE_SIGN[] = "\xB0";

void DrawLine(CCanvas& canvas, Point from, Point to, Colour colour = RGB565_BLACK) {
  canvas.DrawLine(from.x, from.y, to.x, to.y, PEN_FULL, 0, colour);
}

void DrawTextUnder(CCanvas& canvas, int font, const String& text, Point top_centre, Colour colour) {
  DrawUiText(canvas, font, text, top_centre.x - TextWidth(font, text) / 2, top_centre.y, colour);
}

// Signals rarely exceed 50, so that half of their range gets four fifths of the bar.
int SignalLevel(int32_t signal) {
  signal = std::clamp(signal, 0, MAX_LEVEL);
  return signal <= 50 ? 8 * signal / 5 : (2 * signal - 100) / 5 + 80;
}

void PaintSignalBars(CCanvas& canvas, const Rect& area, const GpsSatellites& satellites) {
  Rect bars = area.Grown(-BARS_MARGIN);
  bars.x1 = std::max(bars.x1, bars.x0);
  bars.y1 = std::max(bars.y1 - BAR_NUMBER_HEIGHT, bars.y0);
  for (int slot = 0; slot < MAX_SATELLITES; ++slot) {
    const int x =
        bars.x0 + bars.Width() / (2 * MAX_SATELLITES) + slot * bars.Width() / MAX_SATELLITES;
    Rect bar = {x - BAR_HALF_WIDTH, bars.y1, x + BAR_HALF_WIDTH, bars.y1};
    if (slot < satellites.count) {
      const GpsSatellite& satellite = satellites.entries[slot];
      bar.y0 -= SignalLevel(satellite.signal) * bars.Height() / MAX_LEVEL;
      if (satellite.used) canvas.FillRect(bar, GREY);
      DrawTextUnder(canvas, UI_FONT_BOLD, StrFromInt(satellite.number), {x, bar.y1 + BARS_MARGIN},
                    RGB565_BLACK);
    } else {
      const int dash_y = bar.y1 + EMPTY_SLOT_DASH_OFFSET;
      canvas.FillRectLTRB(bar.x0, dash_y, bar.x1, dash_y + 1, RGB565_BLACK);
    }
    canvas.DrawRect(bar, RGB565_BLACK);
  }
}

// Course and speed mean little at a standstill, and are then greyed out.
Colour MotionColour(const GpsFix& fix) { return fix.moving ? RGB565_BLACK : LIGHT_GREY; }

void PaintCompass(CCanvas& canvas, Point centre, int radius, const GpsFix& fix) {
  canvas.DrawCircle(centre.x, centre.y, radius + 1, LIGHT_GREY);
  canvas.DrawCircleInner1(centre.x, centre.y, radius + 1, LIGHT_GREY);

  const auto on_rim = [&](double bearing) {
    return centre + Point{TruncateToInt(std::sin(bearing) * radius),
                          -TruncateToInt(std::cos(bearing) * radius)};
  };
  const Point tip = on_rim(fix.course);
  const Point corners[] = {on_rim(fix.course - 3 * PI / 4), on_rim(fix.course + 3 * PI / 4)};
  for (const Point corner : corners) {
    canvas.FillTriangle(corner.x, corner.y, centre.x, centre.y, tip.x, tip.y,
                        fix.moving ? GREY : LIGHT_GREY);
  }
  for (const Point corner : corners) {
    DrawLine(canvas, corner, centre, MotionColour(fix));
    DrawLine(canvas, corner, tip, MotionColour(fix));
  }

  // A whole number of degrees may have come back from radians a hair short.
  const int degrees = TruncateToInt(ToDegrees(fix.course) + std::copysign(1e-9, fix.course));
  DrawTextUnder(canvas, UI_FONT_LARGE, StrFromInt((degrees + 360) % 360) + DEGREE_SIGN,
                {centre.x, centre.y + radius + COMPASS_MARGIN}, MotionColour(fix));
}

// In thirds: the position at the top left, the speed below it, the compass at the right.
void PaintReadings(CCanvas& canvas, const Rect& area, const GpsFix& fix) {
  const int width = area.Width();
  const int height = area.Height();
  const Point split = area.TopLeft() + Point{2 * width / 3, 2 * height / 3};
  DrawLine(canvas, {split.x, area.y0 + RULE_MARGIN}, {split.x, area.y1 - RULE_MARGIN});
  DrawLine(canvas, {area.x0 + RULE_MARGIN, split.y}, {split.x - RULE_MARGIN, split.y});
  PaintCompass(canvas, {split.x + width / 6, area.y0 + height / 3},
               std::max(std::min(width, height) / 4 - COMPASS_MARGIN, 0), fix);

  const int x = area.x0 + width / 3;
  if (fix.valid) {
    const int inset = RULE_MARGIN + (2 * height / 3 - 2 * RULE_MARGIN + 1) / 4;
    DrawTextAround(canvas, UI_FONT_LARGE, FormatLongitude(fix.longitude), {x, area.y0 + inset});
    DrawTextAround(canvas, UI_FONT_LARGE, FormatLatitude(fix.latitude), {x, split.y - inset});
  }
  const int32_t kmh = TruncateToInt(fix.speed * 0.01 * 36);
  DrawTextUnder(canvas, UI_FONT_LARGE, StrFromInt(kmh) + " " + Message(MSG_KM_PER_HOUR),
                {x, split.y + RULE_MARGIN}, MotionColour(fix));
}

}  // namespace

void CSkyView::Show(const GpsSatellites& satellites, const GpsFix& fix) {
  satellites_ = satellites;
  fix_ = fix;
  Repaint();
}

void CSkyView::Paint(CCanvas& canvas) {
  const Rect client = GetClientRect();
  const Rect inside = client.Grown(-1);
  const int middle = client.Centre().y;
  canvas.FillRect(client, RGB565_WHITE);
  PaintSignalBars(canvas, {inside.x0, inside.y0, inside.x1, middle - 1}, satellites_);
  PaintReadings(canvas, {inside.x0, middle + 1, inside.x1, inside.y1}, fix_);
  DrawLine(canvas, {RULE_MARGIN, middle}, {client.x1 - RULE_MARGIN, middle});
  canvas.DrawRect(client, RGB565_BLACK);
}

void DrawTextAround(CCanvas& canvas, int font, const String& text, Point centre, Colour colour) {
  DrawTextUnder(canvas, font, text, {centre.x, centre.y - TextHeight(font) / 2}, colour);
}

}  // namespace tarnwick
