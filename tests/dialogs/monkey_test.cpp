// A seeded user who clicks, types, resizes and closes at random, all through the program. For a
// long run, set TARNWICK_MONKEY_EVENTS and TARNWICK_MONKEY_SEED, best in the sanitized build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "foundation/core/memory.h"
#include "platform/sound.h"
#include "support/maps/test_map.h"
#include "support/program/test_application.h"

namespace tarnwick {
namespace {

// Draws each action and its target from one generator, which the caller owns and which carries on
// from run to run. It looks at the desktop afresh each time, so it copes with whatever window is
// open.
class Monkey {
 public:
  Monkey(TestDesktop& ui, std::mt19937& random) : ui_(ui), random_(random) {}

  void Act() {
    // The limits add up, so the share of an action is the distance from the limit before it: a
    // click takes 42 in 100 and a menu 50 - 42 = 8. Moving one limit also changes the share of the
    // next action.
    const int dice = Below(100);
    if (dice < 42) return ui_.Click(PointOnSomeWidget());
    if (dice < 50) return ChooseFromMenu();
    if (dice < 54) return ui_.RightClick(PointOnSomeWidget());
    if (dice < 56) return ui_.DoubleClick(PointOnSomeWidget());
    if (dice < 61) return ui_.Drag(PointOnSomeWidget(), AnyPoint());
    if (dice < 63) return ui_.Press(PointOnSomeWidget(), AnyOf(BUTTON_PRESSES));
    if (dice < 66) return ui_.Release(AnyPoint(), AnyOf(BUTTON_RELEASES));
    if (dice < 69) return ui_.MoveTo(AnyPoint());
    if (dice < 73) return ui_.Wheel(Below(5) - 2);
    if (dice < 81) return ui_.Key(AnyOf(KEYS));
    if (dice < 88) return ui_.Type(AnyOf(TEXTS));
    if (dice < 89) return ui_.Char(Below(256));
    if (dice < 96) return ui_.Advance(Below(2000));
    if (dice < 97) return Resize();
    // The main frame is left to "Exit", or no run would get far.
    if (ui_.ModalDepth() > 1) ui_.CloseWindow();
  }

 private:
  static constexpr EventType BUTTON_PRESSES[] = {EVENT_LEFT_DOWN, EVENT_RIGHT_DOWN,
                                                 EVENT_MIDDLE_DOWN};
  static constexpr EventType BUTTON_RELEASES[] = {EVENT_LEFT_UP, EVENT_RIGHT_UP, EVENT_MIDDLE_UP};
  static constexpr int KEYS[] = {KEY_BACKSPACE, KEY_TAB,    KEY_RETURN,  KEY_ESCAPE,
                                 KEY_SPACE,     KEY_HOME,   KEY_PAGE_UP, KEY_PAGE_DOWN,
                                 KEY_END,       KEY_LEFT,   KEY_UP,      KEY_RIGHT,
                                 KEY_DOWN,      KEY_DELETE, KEY_PAD_ADD, KEY_PAD_SUBTRACT};
  static constexpr const char* TEXTS[] = {"a", "r",  "m", "é", " ",    "1",
                                          "7", "45", "-", ".", "99999"};

  // The limit must be above zero, as it is a divisor. The result runs from 0 to limit - 1.
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  template <typename T, size_t COUNT>
  T AnyOf(const T (&choices)[COUNT]) {
    return choices[Below(COUNT)];
  }
  // A rectangle without width or height counts as one pixel, which keeps the limit for Below at 1
  // or more.
  Point PointIn(const Rect& rect) {
    return {rect.x0 + Below(std::max(rect.Width(), 1)),
            rect.y0 + Below(std::max(rect.Height(), 1))};
  }
  // Reaches 20 pixels beyond each edge of the desktop, so releases and moves outside it occur too.
  Point AnyPoint() { return PointIn(ui_.Desktop()->GetScreenRect().Grown(20)); }

  // Small buttons are as likely as the map.
  Point PointOnSomeWidget() {
    const CWidget* widget = ui_.Active();
    // Walks down from the active window, stopping at each level with a chance of 1 in 12.
    // Otherwise it picks among the visible children, each as likely whatever its size. The list
    // may hold null entries, which are dropped.
    while (widget && Below(12) != 0) {
      std::vector<CWidget*> children = ui_.Children(*widget);
      std::erase_if(children, [](const CWidget* child) { return !child || !child->IsVisible(); });
      if (children.empty()) break;
      widget = children[Below(static_cast<int>(children.size()))];
    }
    return widget ? PointIn(widget->GetRectOnDesktop()) : AnyPoint();
  }

  void ChooseFromMenu() {
    constexpr Rect MENU_TITLES = {4, 2, 190, 14};
    ui_.Click(PointIn(MENU_TITLES));
    // The target is drawn only after the title was clicked, so an open menu can be the active
    // window by then.
    ui_.Click(PointOnSomeWidget());
  }

  void Resize() {
    // One time in three any size from 1 by 1 up to 1000 by 700, otherwise back to a usable one, so
    // a tiny window seldom lasts.
    Below(3) == 0 ? ui_.Resize(1 + Below(1000), 1 + Below(700)) : ui_.Resize(840, 640);
  }

  TestDesktop& ui_;
  std::mt19937& random_;
};

// One run of the program, from its start to "Exit" or to a quit. Returns the events that it took.
int RunProgramUnderMonkey(const TestMap& map, std::mt19937& random, int most_events) {
  TestApplication app(map.Folder());
  // Without a display, native dialogs answer Cancel at once.
  const ScopedEnvironment no_display("SDL_VIDEODRIVER", "none");
  app.Launch();
  Monkey monkey(app.ui, random);
  int events = 0;
  // Ends early when the monkey itself finds the way out. The count returned is then lower than the
  // limit, and the caller spends the rest on another run.
  for (; events < most_events && app.IsRunning(); ++events) monkey.Act();
  app.ui.Quit();
  EXPECT_FALSE(app.IsRunning());
  app.sounds.Take();
  return events;
}

// Text that is not a number gives 0, which as the number of events means no run at all.
int NumberFromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

TEST(Monkey, BreaksNothingAndLeavesNoMemoryInUse) {
  constexpr int LONGEST_RUN = 2000;
  const TestMap map = TestMap::Sample();
  std::mt19937 random(NumberFromEnvironment("TARNWICK_MONKEY_SEED", 1));
  // Measured once the map and the generator exist, so their memory is part of the starting figure
  // and not taken for a leak.
  const size_t bytes_before = GetHeapStatistics().bytes_in_use;

  // With the usual 3000 events, a first run that lasts its full 2000 leaves 1000 for a second. An
  // early exit only makes for more runs.
  for (int left = NumberFromEnvironment("TARNWICK_MONKEY_EVENTS", 3000); left > 0;) {
    left -= RunProgramUnderMonkey(map, random, std::min(left, LONGEST_RUN));
    OsStopSounds();
    // The application of the run is gone by now, so a single byte more than before is memory that
    // it left behind.
    ASSERT_EQ(GetHeapStatistics().bytes_in_use, bytes_before) << left << " events before the end";
  }
}

}  // namespace
}  // namespace tarnwick
