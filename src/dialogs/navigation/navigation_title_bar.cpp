/*
 * Paints a black bar with the name of the current road and, at its right end, the speaker. The
 * speaker's left edge is worked out first, because the name is centred in the room that is left of
 * it.
 */
#include "dialogs/navigation/navigation_title_bar.h"

#include <utility>

#include "dialogs/navigation/navigation_text.h"
#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"

namespace tarnwick {
namespace {

constexpr int SPEAKER_ROOM = 16;
constexpr int CROSS_ROOM = 11;
constexpr int SPEAKER_Y = 2;
// From the corner of the speaker's room.
constexpr Rect CROSS_STROKES[] = {{15, 4, 24, 13}, {14, 4, 24, 14}, {14, 5, 23, 14},
                                  {14, 13, 23, 4}, {14, 14, 24, 4}, {15, 14, 24, 5}};

}  // namespace

void CNavigationTitleBar::SetSoundOn(bool on) {
  // Setting the same state again causes no repaint.
  if (std::exchange(sound_on_, on) != on) Repaint();
}

void CNavigationTitleBar::Paint(CCanvas& canvas) {
  const Rect client = GetClientRect();
  // With a right edge of 237 the speaker starts at 221, or at 210 when the cross needs room beside
  // it.
  const int speaker_x = client.x1 - SPEAKER_ROOM - (sound_on_ ? 0 : CROSS_ROOM);
  canvas.FillRect(client, RGB565_BLACK);
  if (Model())
    DrawCentredText(canvas, Model()->CurrentRoadName(), {0, 0, speaker_x - 1, client.y1});

  // A long name runs on beneath the speaker.
  canvas.FillRectLTRB(speaker_x, 0, client.x1, client.y1, RGB565_BLACK);
  DrawResourceImage(NavigationPanelBitmap(PANEL_BITMAP_SPEAKER), speaker_x, SPEAKER_Y, canvas);
  if (sound_on_) return;
  for (const auto& [x0, y0, x1, y1] : CROSS_STROKES) {
    canvas.DrawLine(speaker_x + x0, y0, speaker_x + x1, y1, PEN_FULL, 0, RGB565_WHITE);
  }
}

}  // namespace tarnwick
