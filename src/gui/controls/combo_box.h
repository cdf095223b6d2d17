#pragma once

#include "gui/controls/button.h"
#include "gui/controls/drop_down_list.h"

namespace tarnwick {

// A choice among texts, 21 pixels high. Sends EVENT_SELECTION_CHANGED when the user picks another
// item; the setters send nothing.
class CComboBox : public CWidget {
 public:
  explicit CComboBox(CWidget* parent, CStringArray items = {});

  // These two leave no item chosen.
  void AddItem(const String& text);
  void Clear();
  // -1 for none.
  int GetSelection() const { return drop_down_->Rows().GetSelectedRow(); }
  // An index without an item chooses none.
  void SetSelection(int index);
  // The most rows that the open list shows at once; 8 at first.
  void SetVisibleRows(int rows) { drop_down_->SetVisibleRows(rows); }

  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  CArrowButton arrow_{this, ARROW_DOWN};
  // Counted, because it is no child: a handler that it calls may destroy the combo box.
  ObjectRef<CDropDownList> drop_down_ = MakeRef<CDropDownList>(this);
};

}  // namespace tarnwick
