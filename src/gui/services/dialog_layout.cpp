#include "gui/services/dialog_layout.h"

#include "foundation/locale/messages.h"
#include "gui/desktop/ui_colour.h"
#include "gui/graphics/ui_text.h"

namespace tarnwick {

void PlaceOkAndCancel(const Rect& client, CWidget& ok, CWidget& cancel) {
  constexpr int GAP = 8;
  const int left = client.x0 + (client.Width() - 2 * BUTTON_WIDTH - GAP) / 2;
  const int top = client.y1 - 1 - BUTTON_HEIGHT;
  ok.Place(left, top, BUTTON_WIDTH, BUTTON_HEIGHT);
  cancel.Place(left + BUTTON_WIDTH + GAP, top, BUTTON_WIDTH, BUTTON_HEIGHT);
}

void PlaceOkAndCancelInCorner(const Rect& client, CWidget& ok, CWidget& cancel) {
  constexpr int OK_WIDTH = 60;
  const int top = client.y1 - 4 - BUTTON_HEIGHT;
  cancel.Place(client.x1 - 3 - BUTTON_WIDTH, top, BUTTON_WIDTH, BUTTON_HEIGHT);
  ok.Place(cancel.GetRect().x0 - 2 - OK_WIDTH, top, OK_WIDTH, BUTTON_HEIGHT);
}

void DrawLabel(CCanvas& canvas, int message, int x, int y) {
  DrawUiText(canvas, UI_FONT_NORMAL, Message(message), x, y, UiColour(COLOUR_BLACK));
}

}  // namespace tarnwick
