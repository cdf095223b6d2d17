/*
 * Shows two panes in one splitter, both in either order or one alone. SetMode decides which pane
 * leads and configures the splitter to match. When the splitter reports a drop at a limit that
 * collapses, the squeezed pane is hidden and the parent is told.
 */
#include "gui/controls/pane_pair.h"

namespace tarnwick {
namespace {

constexpr int FIRST_PANE_PERCENT = 65;

}  // namespace

CPanePair::CPanePair(CWidget* parent, bool side_by_side, CWidget* first, CWidget* second,
                     const SplitLimits& limits)
    : CFillPanel(parent),
      first_(first),
      second_(second),
      splitter_(this, side_by_side),
      limits_(limits) {
  first_->SetParent(&splitter_);
  second_->SetParent(&splitter_);
  splitter_.SetGap(1);
  splitter_.Place(GetClientRect());
  SetMode(PANES_FIRST_ONLY);
}

void CPanePair::SetMode(int mode) {
  // The mode is empty until the constructor's own call, so that call always gets past this test.
  if (std::exchange(mode_, mode) == mode) return;
  const RepaintLock lock(this);
  switch (mode) {
    case PANES_BOTH: ShowBoth(first_, second_, FIRST_PANE_PERCENT); break;
    case PANES_SWAPPED: ShowBoth(second_, first_, 100 - FIRST_PANE_PERCENT); break;
    case PANES_FIRST_ONLY: ShowAlone(first_, second_); break;
    case PANES_SECOND_ONLY: ShowAlone(second_, first_); break;
    default: break;
  }
}

void CPanePair::ShowBoth(CWidget* leading, CWidget* trailing, int default_split) {
  if (!remembered_split_) remembered_split_ = default_split;
  splitter_.Configure(leading, trailing, limits_.minimum, limits_.maximum, *remembered_split_);
  leading->SetVisible(true);
  trailing->SetVisible(true);
}

void CPanePair::ShowAlone(CWidget* shown, CWidget* hidden) {
  splitter_.Configure(shown, nullptr, 0, 100, 50);
  hidden->SetVisible(false);
  shown->SetVisible(true);
}

void CPanePair::OnLayout() { splitter_.SetRect(GetClientRect()); }

void CPanePair::OnChildEvent(CWidget* child, const Event& event) {
  if (child != &splitter_) {
    ForwardToParent(child, event);
  } else if (event.type == EVENT_VALUE_CHANGED) {
    remembered_split_ = splitter_.GetSplit();
  } else if (event.type == EVENT_SPLIT_AT_MIN && limits_.collapse_at_minimum) {
    Collapse(true);
  } else if (event.type == EVENT_SPLIT_AT_MAX && limits_.collapse_at_maximum) {
    Collapse(false);
  }
}

void CPanePair::Collapse(bool leading_pane) {
  // The first pane leads only in PANES_BOTH. In PANES_SWAPPED a drop at the minimum compares true
  // with false, so the second pane goes and the first stays.
  const bool first_goes = leading_pane == (mode_ == PANES_BOTH);
  SetMode(first_goes ? PANES_SECOND_ONLY : PANES_FIRST_ONLY);
  // Otherwise the next ShowBoth would reopen the pane at the limit where it was squeezed. This
  // comes before the notification, as the parent may set a mode in answer.
  remembered_split_.reset();
  NotifyValueChanged();
}

}  // namespace tarnwick
