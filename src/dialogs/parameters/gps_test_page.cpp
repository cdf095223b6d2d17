#include "dialogs/parameters/gps_test_page.h"

#include <algorithm>

#include "engine/gps/gps_receiver.h"
#include "foundation/core/text.h"
#include "foundation/locale/messages.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {
namespace {

constexpr int REFRESH_MS = 500;
constexpr int STRIP_HEIGHT = 31;
constexpr int MIN_SIZE = 20;

constexpr Point LIGHT_CENTRE = {17, 14};
constexpr int LIGHT_RADIUS = 7;
constexpr Colour LIGHT_RECEIVING = PackRgb565(15, 133, 15);
constexpr Colour LIGHT_SILENT = PackRgb565(133, 15, 15);
constexpr int TEXTS_LEFT = 39;
constexpr int TEXTS_RIGHT_MARGIN = 7;
constexpr int TEXTS_Y = 15;

// By kind of fix.
constexpr const char* FIX_TEXTS[] = {"NO FIX", "FIX: 2D", "FIX: 3D"};

}  // namespace

void CGpsStatusStrip::Show(int port, GpsState state, int satellites_used, FixKind fix_kind) {
  port_ = port;
  state_ = state;
  satellites_used_ = satellites_used;
  fix_kind_ = fix_kind;
  Repaint();
}

void CGpsStatusStrip::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  const bool receiving = state_ == GPS_STATE_RECEIVING;
  canvas.FillCircle(LIGHT_CENTRE.x, LIGHT_CENTRE.y, LIGHT_RADIUS,
                    receiving ? LIGHT_RECEIVING : LIGHT_SILENT);
  canvas.DrawCircle(LIGHT_CENTRE.x, LIGHT_CENTRE.y, LIGHT_RADIUS, RGB565_BLACK);

  const String texts[] = {Message(MSG_PORT) + ": COM" + StrFromInt(port_),
                          receiving ? "SAT: " + StrFromInt(satellites_used_) : "NO GPS",
                          FIX_TEXTS[fix_kind_]};
  const int width = GetClientRect().x1 - TEXTS_LEFT - TEXTS_RIGHT_MARGIN;
  int sixths = 1;
  for (const String& text : texts) {
    DrawTextAround(canvas, UI_FONT_NORMAL, text, {TEXTS_LEFT + sixths * width / 6, TEXTS_Y});
    sixths += 2;
  }
}

CGpsTestPage::CGpsTestPage(CWidget* parent) : CFillPanel(parent) {
  ReadReceiver();
  StartTimer(REFRESH_MS);
}

void CGpsTestPage::OnLayout() {
  const Rect client = GetClientRect();
  const int right = std::max(client.x1 - 1, MIN_SIZE + 1);
  strip_.Place({1, 0, right, STRIP_HEIGHT - 1});
  sky_.Place({1, STRIP_HEIGHT, right, std::max(client.y1 - 1, STRIP_HEIGHT + MIN_SIZE)});
}

void CGpsTestPage::OnEvent(Event& event) {
  if (event.type == EVENT_TIMER) ReadReceiver();
}

void CGpsTestPage::ReadReceiver() {
  const CGpsReceiver& receiver = GetGpsReceiver();
  GpsState state = GPS_STATE_OFF;
  GpsFix fix;
  GpsSatellites satellites;
  receiver.GetFixAndSatellites(state, fix, satellites);

  const RepaintLock lock(this);
  sky_.Show(satellites, fix);
  strip_.Show(receiver.GetPort(), state, fix.satellites_valid ? fix.satellites_used : 0,
              satellites.fix_kind);
}

}  // namespace tarnwick
