#include "dialogs/poi/add_poi_dialog.h"

#include "dialogs/common/choice_field.h"
#include "dialogs/poi/poi_type_dialog.h"
#include "foundation/locale/built_in_images.h"
#include "foundation/locale/messages.h"
#include "gui/controls/edit_field.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

// The value of the first row, which makes a category.
constexpr int32_t POI_CHOICE_NEW = BUILT_IN_CATEGORY_COUNT;

class CPoiCategoryChoiceModel : public CChoiceListModel {
 public:
  CPoiCategoryChoiceModel() { Build(); }

  void Build() {
    SetRows({{POI_CHOICE_NEW, "(" + Message(MSG_NEW) + "...)", true}},
            CategoryChoices(AllCategories()), false);
  }

 private:
  const ResourceBitmap* IconOf(int32_t value) const override {
    return value == POI_CHOICE_NEW ? GetDefaultPoiIcon() : GetPoiCategoryModel()->GetIcon(value);
  }
};

class CPoiCategoryDropDown : public CChoiceField {
 public:
  explicit CPoiCategoryDropDown(CWidget* parent)
      : CPoiCategoryDropDown(parent, MakeRef<CPoiCategoryChoiceModel>()) {}

  // Lists the categories again after one was added.
  void Reload() { choices_->Build(); }

 private:
  CPoiCategoryDropDown(CWidget* parent, const ObjectRef<CPoiCategoryChoiceModel>& choices)
      : CChoiceField(parent, choices, {.height = 21, .popup_rows = 9, .popup_at_left = true}, 1),
        choices_(choices) {}

  ObjectRef<CPoiCategoryChoiceModel> choices_;
};

class CAddPoiDialog : public CDialog {
 public:
  CAddPoiDialog() {
    SetCaption(Message(MSG_TITLE_ADD_POI));
    CentreInWorkArea(261, 135);
  }

  void Run(Point position) {
    category_field_.SetValue(GetPoiCategoryModel()->LastCategory());
    category_ = category_field_.GetValue();
    if (RunUntilClosed()) GetPoiCategoryModel()->AddPoi({position, category_, name_.GetText()});
  }

  void OnLayout() override {
    const Rect client = GetClientRect();
    const int width = std::max(client.Width() - 16, 1);
    PlaceOkAndCancel(client, ok_, cancel_);
    name_.Place(8, 8, width, name_.GetHeight());
    category_field_.Place(8, 38, width, category_field_.GetHeight());
  }

  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    if (event.type == EVENT_ACTIVATED) name_.SetFocus();
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type == EVENT_VALUE_CHANGED && child == &category_field_) OnCategoryChosen();
    if (event.type == EVENT_CLICKED && child == &ok_) Accept();
    if (event.type == EVENT_CLICKED && child == &cancel_) Close();
  }

 private:
  void OnCategoryChosen() {
    if (category_field_.GetValue() != POI_CHOICE_NEW) {
      category_ = category_field_.GetValue();
      return;
    }
    category_ = AddPoiTypeByDialog().value_or(category_);
    category_field_.Reload();
    category_field_.SetValue(category_);
  }

  CTextButton ok_{this, Message(MSG_OK)};
  CTextButton cancel_{this, Message(MSG_CANCEL)};
  CEditField name_{this};
  CPoiCategoryDropDown category_field_{this};
  int32_t category_ = 0;  // what the field shows, except while it is on its first row
};

}  // namespace

void RunAddPoiDialog(Point position) { MakeRef<CAddPoiDialog>()->Run(position); }

}  // namespace tarnwick
