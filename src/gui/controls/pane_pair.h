#pragma once

#include "gui/controls/splitter.h"

namespace tarnwick {

// The values are stored in the preferences.
enum PaneMode : int32_t { PANES_BOTH, PANES_SWAPPED, PANES_FIRST_ONLY, PANES_SECOND_ONLY };

// How far the bar of a pane pair goes, in percent, and whether a drop there hides the squeezed
// pane.
struct SplitLimits {
  int minimum = 0;
  int maximum = 100;
  bool collapse_at_minimum = false;
  bool collapse_at_maximum = false;
};

// Two panes in a splitter, shown together or alone; the first one alone at the start. The first
// pane gets 65 percent until the user drags the bar, and again after a collapse. A collapse sends
// EVENT_VALUE_CHANGED. The events of the panes go on to the pair's parent as the panes' own. The
// panes move into the pair, which does not own them.
class CPanePair : public CFillPanel {
 public:
  int GetMode() const { return *mode_; }
  // A PaneMode. Any other value is kept but changes nothing. Sends nothing.
  void SetMode(int mode);

  void OnLayout() override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 protected:
  CPanePair(CWidget* parent, bool side_by_side, CWidget* first, CWidget* second,
            const SplitLimits& limits);

 private:
  void ShowBoth(CWidget* leading, CWidget* trailing, int default_split);
  void ShowAlone(CWidget* shown, CWidget* hidden);
  void Collapse(bool leading_pane);

  CWidget* first_;
  CWidget* second_;
  CSplitter splitter_;
  SplitLimits limits_;
  std::optional<int> remembered_split_;
  std::optional<int> mode_;
};

// The panes side by side.
class CVerticalPanePair : public CPanePair {
 public:
  CVerticalPanePair(CWidget* parent, CWidget* first, CWidget* second, const SplitLimits& limits)
      : CPanePair(parent, true, first, second, limits) {}
};

// One pane above the other.
class CHorizontalPanePair : public CPanePair {
 public:
  CHorizontalPanePair(CWidget* parent, CWidget* first, CWidget* second, const SplitLimits& limits)
      : CPanePair(parent, false, first, second, limits) {}
};

}  // namespace tarnwick
