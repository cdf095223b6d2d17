#pragma once

#include "gui/controls/list_view.h"
#include "gui/desktop/popup_window.h"

namespace tarnwick {

// The list that a combo box opens. It closes on a click on a row, on Escape and on a press outside,
// which goes no further.
class CDropDownList : public CPopupWindow {
 public:
  // The owner gets EVENT_SELECTION_CHANGED.
  explicit CDropDownList(CWidget* owner);

  CStringListView& Rows() { return list_; }
  void SetVisibleRows(int rows);
  // Below the owner and as wide, or above it when it does not fit and there is more room there.
  void Open();

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  int FittingHeight() const;

  CWidget* owner_;
  int visible_rows_ = 8;
  CStringListView list_{this, WIDGET_BORDER_SINGLE};
};

}  // namespace tarnwick
