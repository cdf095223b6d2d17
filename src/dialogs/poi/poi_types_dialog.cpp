#include "dialogs/poi/poi_types_dialog.h"

#include "dialogs/common/choice_list_model.h"
#include "dialogs/poi/poi_type_dialog.h"
#include "engine/search/search_progress.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/controls/list_view.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"
#include "gui/services/message_box.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

// Every category, following the model's changes.
class CPoiCategoryListModel : public CChoiceListModel, private CListener {
 public:
  CPoiCategoryListModel() { model_->Add(this); }
  ~CPoiCategoryListModel() override { model_->Remove(this); }

 private:
  const ResourceBitmap* IconOf(int32_t category) const override {
    return model_->GetIcon(category);
  }

  void OnNotify(int code, intptr_t /*data*/) override {
    if (code == LISTENER_ADDED || code == POI_MODEL_CATEGORIES_CHANGED) {
      SetRows({}, CategoryChoices(AllCategories()), false);
    }
  }

  ObjectRef<CPoiCategoryModel> model_ = GetPoiCategoryModel();
};

class CPoiTypesDialog : public CDialog {
 public:
  CPoiTypesDialog() : CDialog(WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON) {
    SetCaption(Message(MSG_TITLE_POI_TYPES));
    list_.SetModel(rows_);
    add_.SetEnabled(model_->HasFile());
    UpdateButtons();
    CentreInWorkArea(240, 240);
  }

  void OnLayout() override {
    constexpr int WIDTH = 70;
    const Rect client = GetClientRect();
    const int top = client.y1 - 2 - BUTTON_HEIGHT;
    list_.Place({0, 8, client.x1, std::max(client.y1 - 32, 8)});
    add_.Place(4, top, WIDTH, BUTTON_HEIGHT);
    suppress_.Place((client.Width() - WIDTH) / 2, top, WIDTH, BUTTON_HEIGHT);
    modify_.Place(client.x1 - 3 - WIDTH, top, WIDTH, BUTTON_HEIGHT);
  }

  // The list takes the keys and the wheel, also after a dialog of its own has closed.
  void OnEvent(Event& event) override {
    CDialog::OnEvent(event);
    if (event.type == EVENT_ACTIVATED) list_.SetFocus();
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED && event.type != EVENT_SELECTION_CHANGED) return;
    if (child == &add_) AddPoiTypeByDialog();
    if (child == &modify_) Modify(*SelectedCategory());
    if (child == &suppress_) Suppress(*SelectedCategory());
    UpdateButtons();
  }

 private:
  std::optional<int32_t> SelectedCategory() const {
    const int row = list_.GetSelectedRow();
    return row < 0 ? std::nullopt : std::optional(rows_->ValueOfRow(row));
  }

  void UpdateButtons() {
    const std::optional<int32_t> category = SelectedCategory();
    modify_.SetEnabled(category && IsUserCategory(*category));
    suppress_.SetEnabled(category.has_value());
  }

  void Modify(int32_t category) {
    const std::optional<PoiType> type =
        RunPoiTypeDialog(false, {model_->GetName(category), model_->GetUserCategoryIcon(category)});
    if (type) model_->ModifyCategory(category, type->name, type->icon);
  }

  void Suppress(int32_t category) {
    if (ShowYesNo(MSG_CONFIRM_SUPPRESS_POI_TYPE) && !DeleteWithProgress(category)) {
      ShowMessage(MSG_SUPPRESSION_CANCELLED);
    }
  }

  bool DeleteWithProgress(int32_t category) {
    CSearchProgress progress;
    progress.SetTotal(model_->PoiCount());
    return model_->DeleteCategory(category, &progress);
  }

  ObjectRef<CPoiCategoryModel> model_ = GetPoiCategoryModel();
  ObjectRef<CPoiCategoryListModel> rows_ = MakeRef<CPoiCategoryListModel>();
  CListView list_{this};
  CTextButton modify_{this, Message(MSG_MODIFY)};
  CTextButton add_{this, Message(MSG_ADD)};
  CTextButton suppress_{this, Message(MSG_SUPPRESS)};
};

}  // namespace

void RunPoiTypesDialog() { MakeRef<CPoiTypesDialog>()->RunUntilClosed(); }

}  // namespace tarnwick
