// Arrangements that several dialogs share.
#pragma once

#include "gui/desktop/widget.h"

namespace tarnwick {

inline constexpr int BUTTON_WIDTH = 75;
inline constexpr int BUTTON_HEIGHT = 25;

// Side by side in the middle of the bottom edge.
void PlaceOkAndCancel(const Rect& client, CWidget& ok, CWidget& cancel);

// In the bottom right corner of a search page.
void PlaceOkAndCancelInCorner(const Rect& client, CWidget& ok, CWidget& cancel);

// A message in black and the ordinary font.
void DrawLabel(CCanvas& canvas, int message, int x, int y);

// The size and place of the dialogs that tell about a point of the map.
inline constexpr int INFO_DIALOG_WIDTH = 313;
inline constexpr int INFO_DIALOG_HEIGHT = 378;

}  // namespace tarnwick
