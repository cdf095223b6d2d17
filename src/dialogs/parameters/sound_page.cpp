#include "dialogs/parameters/sound_page.h"

#include <algorithm>

#include "dialogs/parameters/tabbed_dialog.h"
#include "engine/guidance/voice_prompt.h"

namespace tarnwick {
namespace {

constexpr int MARGIN = 2;
constexpr int SWITCH_X = 52;
constexpr int SWITCH_Y = 8;
constexpr int VOLUME_LABEL_Y = SWITCH_Y + 33;
constexpr int SLIDER_Y = SWITCH_Y + 46;
constexpr int SLIDER_HEIGHT = 25;
constexpr int TEST_WIDTH = 45;
constexpr int TEST_HEIGHT = 21;
constexpr int TEST_GAP = 6;

}  // namespace

CSoundPage::CSoundPage(CWidget* parent, RouteSettings& settings)
    : CFillPanel(parent),
      settings_(settings),
      switch_(this, MessageList({MSG_DEACTIVATED, MSG_ACTIVATED})) {
  switch_.SetSelection(settings.soundOn);
  volume_.SetTickStyle(TICKS_NONE);
  volume_.SetStepCount(OsMaxVolume() + 1);
  volume_.SetPosition(settings.volume);
}

void CSoundPage::OnLayout() {
  const int right = std::max(GetClientRect().x1 - MARGIN, SWITCH_X);
  const int test_x = right - TEST_WIDTH + 1;
  switch_.Place(SWITCH_X, SWITCH_Y, right - SWITCH_X + 1, switch_.GetHeight());
  volume_.Place(MARGIN, SLIDER_Y, test_x - TEST_GAP - MARGIN + 1, SLIDER_HEIGHT);
  test_.Place(test_x, SLIDER_Y + MARGIN, TEST_WIDTH, TEST_HEIGHT);
}

void CSoundPage::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  DrawFieldLabel(canvas, MSG_SOUND, MARGIN, switch_);
  DrawFieldLabel(canvas, MSG_VOLUME, MARGIN, VOLUME_LABEL_Y);
}

void CSoundPage::OnChildEvent(CWidget* child, const Event& event) {
  if (child == &switch_ && event.type == EVENT_SELECTION_CHANGED) {
    settings_.soundOn = switch_.GetSelection() != 0;
  } else if (child == &volume_ && event.type == EVENT_VALUE_CHANGED) {
    settings_.volume = volume_.GetPosition();
    OsSetVolume(settings_.volume);
  } else if (child == &test_ && event.type == EVENT_CLICKED) {
    PlayPhrases({PhrasePath("RightMiddleTurn")}, true);
  }
}

}  // namespace tarnwick
