#include "dialogs/parameters/poi_display_page.h"

#include <algorithm>

#include "foundation/core/text.h"
#include "foundation/locale/messages.h"
#include "gui/controls/option_button.h"
#include "gui/graphics/image.h"
#include "mapdb/poi/poi_category_model.h"

namespace tarnwick {
namespace {

constexpr int MIN_ROW_HEIGHT = 18;
constexpr int CHECK_BOX_X = 4;
constexpr int CHECK_BOX_SPAN = 12;
constexpr int ICON_X = 20;
constexpr int ICON_SIZE = 16;
constexpr int NAME_X = 42;

constexpr Point LABEL_AT = {4, 5};
constexpr int LIST_TOP = 23;
constexpr int LIST_BOTTOM_MARGIN = 26;
constexpr int BUTTON_WIDTH = 55;
constexpr int BUTTON_HEIGHT = 20;
constexpr int BUTTON_PITCH = BUTTON_WIDTH + 3;

}  // namespace

// All categories by name, the user's in bold among the built-in ones. A selected row is ticked.
class CPoiVisibilityListModel : public CListModel {
 public:
  CPoiVisibilityListModel() {
    for (int32_t id = -categories_->UserCategoryCount(); id < BUILT_IN_CATEGORY_COUNT; ++id) {
      const Row row = {id, categories_->GetName(id)};
      const Row* after = std::ranges::upper_bound(
          rows_, row, [](const Row& a, const Row& b) { return StrCollate(a.name, b.name) < 0; });
      rows_.InsertAt(static_cast<int>(after - rows_.begin()), row);
    }
  }

  int32_t CategoryAt(int row) const { return rows_[row].category; }
  bool IsShownOnMap(int row) const { return categories_->IsVisible(CategoryAt(row)); }

  int RowCount() const override { return rows_.Count(); }
  int RowWidth(int row) const override { return NAME_X + TextWidth(FontOf(row), rows_[row].name); }
  int RowHeight() const override { return std::max(MIN_ROW_HEIGHT, TextHeight(UI_FONT_BOLD)); }

  void DrawRowBackground(CCanvas& canvas, int /*row*/, int left, int right, int top,
                         bool /*selected*/) const override {
    canvas.FillRectLTRB(left, top, right, top + RowHeight() - 1, RGB565_WHITE);
  }

  void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const override {
    const auto centred = [&](int height) { return y + (RowHeight() - height) / 2; };
    DrawCheckBox(canvas, {x + CHECK_BOX_X, centred(CHECK_BOX_SPAN)}, selected);
    DrawResourceImage(categories_->GetIcon(CategoryAt(row)), x + ICON_X, centred(ICON_SIZE), canvas,
                      SkipKeyColour);
    DrawUiText(canvas, FontOf(row), rows_[row].name, x + NAME_X, centred(TextHeight(UI_FONT_BOLD)),
               RGB565_BLACK);
  }

 private:
  struct Row {
    int32_t category = 0;
    String name;
  };

  int FontOf(int row) const {
    return IsUserCategory(CategoryAt(row)) ? UI_FONT_BOLD : UI_FONT_NORMAL;
  }

  ObjectRef<CPoiCategoryModel> categories_ = GetPoiCategoryModel();
  CVector<Row> rows_;
};

CPoiDisplayPage::CPoiDisplayPage(CWidget* parent)
    : CFillPanel(parent),
      rows_(MakeRef<CPoiVisibilityListModel>()),
      all_(this, Message(MSG_ALL)),
      none_(this, Message(MSG_NONE)) {
  list_.SetModel(rows_);
  list_.SetMultiSelect(true);
  for (int row = 0; row < rows_->RowCount(); ++row) list_.SelectRow(row, rows_->IsShownOnMap(row));
}

void CPoiDisplayPage::AddTickedCategories(CSortedCollection<int32_t>& categories) const {
  for (int row = 0; row < rows_->RowCount(); ++row) {
    if (list_.IsRowSelected(row)) categories.Insert(rows_->CategoryAt(row));
  }
}

void CPoiDisplayPage::OnLayout() {
  const Rect client = GetClientRect();
  list_.Place({0, LIST_TOP, client.x1, std::max(client.y1 - LIST_BOTTOM_MARGIN, LIST_TOP)});
  const Rect corner = Rect::FromSize(client.x1 - BUTTON_WIDTH - 1, client.y1 - BUTTON_HEIGHT - 1,
                                     BUTTON_WIDTH, BUTTON_HEIGHT);
  none_.Place(corner);
  all_.Place(corner.Moved(-BUTTON_PITCH, 0));
}

void CPoiDisplayPage::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  DrawUiText(canvas, UI_FONT_NORMAL, Message(MSG_DISPLAY_POIS) + " :", LABEL_AT.x, LABEL_AT.y,
             RGB565_BLACK);
}

void CPoiDisplayPage::OnEvent(Event& event) {
  if (event.type == EVENT_FOCUS_GAINED) list_.SetFocus();
}

void CPoiDisplayPage::OnChildEvent(CWidget* child, const Event& event) {
  if (event.type == EVENT_CLICKED && (child == &all_ || child == &none_)) TickAll(child == &all_);
}

void CPoiDisplayPage::TickAll(bool ticked) {
  const RepaintLock lock(this);
  for (int row = 0; row < rows_->RowCount(); ++row) list_.SelectRow(row, ticked);
  list_.SetFocus();
}

}  // namespace tarnwick
