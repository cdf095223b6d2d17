#pragma once

#include "dialogs/common/choice_list_model.h"
#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/desktop/popup_window.h"

namespace tarnwick {

// A sunken white field with an arrow button. A press on either opens whatever offers the choices.
class CArrowField : public CWidget {
 public:
  void AdjustRect(int& x, int& y, int& width, int& height) override;
  void OnLayout() override;
  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 protected:
  CArrowField(CWidget* parent, int height)
      : CWidget(parent, WIDGET_BORDER_SUNKEN), height_(height) {}

 private:
  virtual void Open() = 0;

  int height_;
  CArrowButton arrow_{this, ARROW_DOWN};
};

// From a CPopupList to the widget that it was shown for: a row was clicked.
inline constexpr auto EVENT_POPUP_ROW_CHOSEN = static_cast<EventType>(FIRST_PRIVATE_EVENT);

// The open list of a CChoiceField.
class CPopupList : public CPopupWindow {
 public:
  CPopupList(CWidget* field, const ObjectRef<CChoiceListModel>& model);

  // Selects the row of the value and brings it to the top; nothing when the value has no row.
  void SelectValue(int32_t value);
  int GetSelectedRow() const { return list_.GetSelectedRow(); }

  void OnLayout() override { list_.Place(GetClientRect()); }
  void OnEvent(Event& event) override;
  void OnChildEvent(CWidget* child, const Event& event) override;

 private:
  CWidget* field_;
  ObjectRef<CChoiceListModel> model_;
  CListView list_{this, WIDGET_BORDER_SINGLE};
};

// A drop-down choice among the rows of a CChoiceListModel. It sends EVENT_VALUE_CHANGED when the
// user picks another row.
class CChoiceField : public CArrowField {
 public:
  int32_t GetValue() const { return value_; }
  // Sends nothing. A value that is not offered leaves the field as it is.
  void SetValue(int32_t value);

  void Paint(CCanvas& canvas) override;
  void OnEvent(Event& event) override;

 protected:
  struct Shape {
    int height = 0;
    int popup_rows = 0;          // at most
    bool popup_at_left = false;  // a popup wider than the field starts at its left edge
  };

  CChoiceField(CWidget* parent, const ObjectRef<CChoiceListModel>& model, Shape shape,
               int first_row);

 private:
  void Open() override;

  ObjectRef<CChoiceListModel> model_;
  Shape shape_;
  int32_t value_;
  // Counted, because it is no child: a handler that it calls may destroy the field.
  ObjectRef<CPopupList> popup_ = MakeRef<CPopupList>(this, model_);
};

}  // namespace tarnwick
