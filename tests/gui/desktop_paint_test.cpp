/*
 * Checks that the desktop, which repaints just what has changed, ends up with the same pixels as a
 * plain repaint of everything, and that it paints no more than it must. For the first part
 * RandomChanges alters a tree of Patterned widgets and EqualsRepaintFromScratch compares the
 * screen with a canvas painted back to front. The other tests use small fixed scenes for paint
 * counts, resizing, destruction, borders and the merging of damage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "gui/desktop/fill_panel.h"
#include "support/graphics/image_file.h"
#include "support/gui/recording_widget.h"
#include "support/gui/test_desktop.h"
#include "support/printers.h"

namespace tarnwick {
namespace {

// Every pixel depends on the widget, its state and the place, so that misplaced ones show.
class Patterned : public CWidget {
 public:
  Patterned(CDesktop* desktop, WidgetFlags flags, int seed) : CWidget(desktop, flags), seed(seed) {}

  // For seed 1 the point (2, 3) gives 977 + 2 + 393 = 1372, or 1379 when the widget is disabled.
  Colour ColourAt(Point p) const { return seed * 977 + p.x + p.y * 131 + (IsEnabled() ? 0 : 7); }

  void Paint(CCanvas& canvas) override {
    const Rect client = GetClientRect();
    // x1 and y1 are the last pixels inside the rectangle, so both loops include them.
    for (int y = 0; y <= client.y1; ++y) {
      for (int x = 0; x <= client.x1; ++x) canvas.SetPixel(x, y, ColourAt({x, y}));
    }
  }

  int seed;
};

// A null widget has no ancestors and gives false, so callers may pass an empty slot.
bool IsAncestorOrSelf(const CWidget* ancestor, const CWidget* widget) {
  while (widget && widget != ancestor) widget = widget->GetParent();
  return widget != nullptr;
}

// The plainest way to get the picture: everything, from the back to the front.
void PaintBackToFront(CDesktop& desktop, CDesktopNode* node, const Rect& clip, CCanvas& canvas) {
  if (!node) return;
  // Siblings are linked from front to back. Going to the end of the chain before painting puts the
  // rearmost down first and lets nearer ones cover it.
  PaintBackToFront(desktop, desktop.NextSibling(node), clip, canvas);
  // A hidden node takes its whole subtree with it, but the siblings behind it are painted by now.
  if (!desktop.IsNodeVisible(node)) return;
  const Rect rect = desktop.NodeScreenRect(node);
  canvas.SetClipRect(RectIntersection(rect, clip));
  canvas.SetOrigin(rect.x0, rect.y0);
  node->PaintNode(canvas);
  // Children come after their parent, so they lie on top, and its visible part limits them.
  PaintBackToFront(desktop, desktop.FirstChild(node), RectIntersection(rect, clip), canvas);
}

testing::AssertionResult EqualsRepaintFromScratch(TestDesktop& ui) {
  CDesktop& desktop = *ui.Desktop();
  CCanvas expected(desktop.GetScreenSize().width, desktop.GetScreenSize().height);
  expected.ClearWhite();
  // FirstChild(nullptr) is the frontmost top-level widget. What no widget covers stays white.
  PaintBackToFront(desktop, desktop.FirstChild(nullptr), desktop.GetScreenRect(), expected);
  expected.SetOrigin(0, 0);
  return SamePixels(ui.Screen(), expected);
}

class RandomChanges {
 public:
  explicit RandomChanges(unsigned seed) : random_(seed) {}

  void Step() {
    std::unique_ptr<Patterned>& widget = widgets_[Below(WIDGET_COUNT)];
    if (!widget) return Create(widget);
    switch (Below(12)) {
      case 0: widget->SetVisible(!widget->IsVisible()); break;
      case 1: widget->SetVisible(true); break;
      case 2: widget->MoveTo(Below(90) - 20, Below(70) - 20); break;
      case 3: widget->SetSize(Below(90), Below(70)); break;
      case 4: widget->Raise(); break;
      case 5: widget->SetEnabled(!widget->IsEnabled()); break;
      case 6:
      case 7: Reparent(*widget); break;
      case 8:
        ++widget->seed;
        widget->Repaint();
        break;
      case 9: ui.Resize(60 + Below(60), 40 + Below(50)); break;
      case 10: ui.Drag({Below(100), Below(80)}, {Below(100), Below(80)}); break;
      // The area of a destroyed widget is repainted on the next tick, so the clock moves on before
      // the screen is compared.
      default: widget.reset(); ui.Advance(ui.TickPeriod());
    }
  }

  // Gives 0 to limit - 1, so the limit must be above zero. A seed always starts the same number
  // sequence, which is why a failure names its seed and round.
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  TestDesktop ui{100, 80};

 private:
  static constexpr int WIDGET_COUNT = 10;

  void Create(std::unique_ptr<Patterned>& widget) {
    widget = std::make_unique<Patterned>(ui.Desktop(), Below(0x50), Below(1000));
    widget->Place(Below(50) - 10, Below(40) - 10, 10 + Below(70), 10 + Below(60));
    Reparent(*widget);
  }

  // One pick in three goes to the top level. So does a widget whose chosen parent is missing, is
  // the widget itself or lies below it, as the last two would close a loop in the tree.
  void Reparent(CWidget& widget) {
    CWidget* parent = widgets_[Below(WIDGET_COUNT)].get();
    widget.SetParent(Below(3) == 0 || IsAncestorOrSelf(&widget, parent) ? nullptr : parent);
  }

  std::mt19937 random_;
  // Declared after `ui`, so the widgets are destroyed while their desktop still exists.
  std::unique_ptr<Patterned> widgets_[WIDGET_COUNT];
};

TEST(DesktopPaint, EqualsARepaintFromScratchAfterRandomChanges) {
  for (unsigned seed = 1; seed <= 4; ++seed) {
    RandomChanges changes(seed);
    for (int round = 0; round < 250; ++round) {
      // About one round in four makes five changes under a lock, which tests damage that piles up
      // before a single repaint.
      const bool batch = changes.Below(4) == 0;
      if (batch) changes.ui.Desktop()->LockRepaint();
      for (int step = batch ? 5 : 1; step > 0; --step) changes.Step();
      if (batch) changes.ui.Desktop()->UnlockRepaint();
      ASSERT_TRUE(EqualsRepaintFromScratch(changes.ui)) << "seed " << seed << ", round " << round;
    }
  }
}

TEST(DesktopPaint, PaintsOnlyWhatShowsAndOncePerFlush) {
  TestDesktop ui(200, 200);
  Recording<> front(ui.Desktop());
  Recording<> behind(ui.Desktop());
  Recording<> child(&front);
  child.Place(0, 0, 10, 10);
  front.Place(0, 0, 150, 150);
  const int presents = ui.PresentCount();

  // The area from 10 to 59 lies wholly under `front`, so there is nothing to paint or present.
  behind.Place(10, 10, 50, 50);
  EXPECT_EQ(behind.paint_count, 0);
  EXPECT_EQ(ui.PresentCount(), presents);

  {
    // Two repaints under the lock become one when it ends: the count goes from 1 to 2. The child
    // covers its own part and is not painted again.
    const RepaintLock lock(&front);
    front.Repaint();
    front.Repaint();
    EXPECT_EQ(front.paint_count, 1);
  }
  EXPECT_EQ(front.paint_count, 2);
  EXPECT_EQ(child.paint_count, 1);
  EXPECT_EQ(ui.PresentCount(), presents + 1);
}

TEST(DesktopPaint, ANewScreenSizeTellsEveryTopLevelWidgetAndPresentsOnce) {
  TestDesktop ui(100, 100);
  Recording<> shown(ui.Desktop());
  Recording<> hidden(ui.Desktop());
  auto doomed = MakeRef<CWidget>(ui.Desktop());
  shown.Place(0, 0, 100, 100);
  // While the desktop is telling its widgets of the new size, this handler destroys one, reorders
  // another and resizes itself. The walk must still reach the rest once.
  shown.on_event = [&](Event& event) {
    if (event.type != EVENT_REPAINT_ALL) return;
    doomed = nullptr;
    hidden.Raise();
    shown.SetWidth(105);
  };
  const int presents = ui.PresentCount();

  ui.Resize(110, 100);
  EXPECT_EQ(shown.Count(EVENT_REPAINT_ALL), 1);
  EXPECT_EQ(hidden.Count(EVENT_REPAINT_ALL), 1);
  EXPECT_EQ(ui.PresentCount(), presents + 1);
  // The new width of 105 makes x = 104 the last column of the widget; the next one shows the bare
  // desktop.
  EXPECT_EQ(ui.PixelAt({104, 50}), UiColour(COLOUR_BACKGROUND));
  EXPECT_EQ(ui.PixelAt({105, 50}), RGB565_WHITE);
}

TEST(DesktopPaint, AnOwnerIsNotPaintedWhileItsMembersAreDestroyed) {
  struct Form : CWidget {
    using CWidget::CWidget;
    void Paint(CCanvas& canvas) override { canvas.FillRect(GetClientRect(), colours.at(0)); }

    CFillPanel child{this};
    // Members are destroyed in reverse order, so the colours go before the child. If the child's
    // end made the form paint, at(0) would read a dead vector.
    std::vector<Colour> colours = {RGB565_BLACK};
  };
  TestDesktop ui(100, 100);
  auto form = MakeRef<Form>(ui.Desktop());
  form->child.Place(0, 0, 10, 10);
  form->Place(0, 0, 50, 50);

  form = nullptr;
  ui.MoveTo({1, 1});
  EXPECT_EQ(CountPixels(ui.Screen(), RGB565_WHITE), 100 * 100);
}

TEST(DesktopPaint, BordersHaveTheirRings) {
  const struct {
    WidgetFlags border;
    std::vector<UiColourIndex> left, right;  // from the outside in
  } cases[] = {
      {WIDGET_BORDER_RAISED,
       {COLOUR_FACE, COLOUR_WHITE, COLOUR_FACE, COLOUR_FACE},
       {COLOUR_BLACK, COLOUR_SHADOW, COLOUR_FACE, COLOUR_FACE}},
      {WIDGET_BORDER_SUNKEN, {COLOUR_SHADOW, COLOUR_BLACK}, {COLOUR_WHITE, COLOUR_FACE}},
      {WIDGET_BORDER_SINGLE, {COLOUR_BLACK}, {COLOUR_BLACK}},
      {WIDGET_BORDER_DOUBLE, {COLOUR_BLACK, COLOUR_BLACK}, {COLOUR_BLACK, COLOUR_BLACK}},
  };
  TestDesktop ui(40, 40);
  CWidget root(ui.Desktop());
  root.Place(0, 0, 40, 40);
  for (const auto& c : cases) {
    CFillPanel panel(&root, c.border);
    panel.Place(0, 0, 40, 40);
    panel.SetColour(COLOUR_TITLE);
    const int width = static_cast<int>(c.left.size());
    // For the sunken border, x = 0 and 1 are shadow and black, while 39 and 38 are white and face.
    // The check after the loop finds the panel's own colour at x = 2, so the border is no wider
    // than its list.
    for (int ring = 0; ring < width; ++ring) {
      EXPECT_EQ(ui.PixelAt({ring, 20}), UiColour(c.left[ring])) << c.border;
      EXPECT_EQ(ui.PixelAt({39 - ring, 20}), UiColour(c.right[ring])) << c.border;
    }
    EXPECT_EQ(ui.PixelAt({width, 20}), PackRgb565(90, 125, 181));
  }
}

TEST(DamageList, MergesOnlyRectanglesThatShareAnEdge) {
  CDamageList list;
  list.Add({0, 0, 10, 10});
  list.Add({20, 0, 30, 10});
  list.Add({31, 0, 40, 10});
  EXPECT_EQ(list.Entries().size(), 3u);
  // This one overlaps the first two at the same height, and together they span 0 to 30. The third
  // starts at 31, next to them but without a shared edge, so it stays apart until ClipTo drops it.
  list.Add({5, 0, 25, 10});
  list.ClipTo({0, 0, 30, 5});
  ASSERT_EQ(list.Entries().size(), 1u);
  EXPECT_EQ(list.Entries()[0], (Rect{0, 0, 30, 5}));
}

}  // namespace
}  // namespace tarnwick
