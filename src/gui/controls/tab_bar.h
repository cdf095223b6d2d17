#pragma once

#include "gui/controls/tab_pages.h"

namespace tarnwick {

// A notebook: a row of tabs along a raised frame with one page inside. A click on another tab sends
// EVENT_VALUE_CHANGED, which the parent gets twice: in OnEvent, and then in OnChildEvent.
class CTabBar : public CWidget {
 public:
  explicit CTabBar(CWidget* parent, bool tabs_below = false);

  // The page moves into the notebook, which sizes, shows and hides it but does not own it. The
  // first page shows at once.
  void AddPage(CWidget* page, const String& caption);
  int GetSelectedPage() const { return pages_.GetShownPage(); }
  // Sends nothing. An index without a page is ignored.
  void SelectPage(int index);

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 private:
  struct Tab {
    String caption;
    int left = 0;
    int width = 0;
  };

  Rect FrameRect() const;
  Rect TabRect(int index) const;
  void PaintTab(CCanvas& canvas, int index);
  void OnPress(Point pointer);

  CTabPages pages_{this};
  CVector<Tab> tabs_;
  bool tabs_below_;
};

}  // namespace tarnwick
