#include "gui/services/keyboard_panel.h"

#include <algorithm>

#include "foundation/locale/built_in_images.h"
#include "gui/controls/list_view.h"
#include "gui/controls/option_button.h"
#include "gui/desktop/bevel.h"
#include "gui/desktop/popup_window.h"
#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "gui/services/host_services.h"

namespace tarnwick {
namespace {

constexpr int TAB_WIDTH = 38;
constexpr int TAB_HEIGHT = 18;
constexpr int ARROW_WIDTH = 10;
constexpr int TAB_RIGHT_MARGIN = 2;
constexpr int TAB_BOTTOM_MARGIN = 5;
constexpr int KEYBOARD_HEIGHT = 144;
constexpr int KEYBOARD_BOTTOM_MARGIN = 25;
// What a dialog keeps of its height for itself.
constexpr int DIALOG_CONTENT_HEIGHT = 149;
constexpr int CHOOSER_DISTANCE = 2;

class CKeyboardLayoutModel : public CListModel {
 public:
  int RowCount() const override { return KEYBOARD_LAYOUT_COUNT; }
  int RowWidth(int row) const override { return TextWidth(UI_FONT_NORMAL, NAMES[row]) + INDENT; }
  int RowHeight() const override { return std::max(TextHeight(UI_FONT_NORMAL), MIN_ROW_HEIGHT); }

  void DrawRowBackground(CCanvas& canvas, int /*row*/, int left, int right, int top,
                         bool /*selected*/) const override {
    canvas.FillRectLTRB(left, top, right, top + RowHeight() - 1, UiColour(COLOUR_WHITE));
  }

  void DrawRow(CCanvas& canvas, int row, int x, int y, bool selected) const override {
    const int top = y + (RowHeight() - TextHeight(UI_FONT_NORMAL)) / 2;
    if (selected) DrawCheckMark(canvas, {x, top});
    DrawUiText(canvas, UI_FONT_NORMAL, NAMES[row], x + INDENT, top, UiColour(COLOUR_BLACK));
  }

 private:
  static constexpr const char* NAMES[KEYBOARD_LAYOUT_COUNT] = {"AZERTY", "QWERTY", "ABCDEF"};
  static constexpr int INDENT = 14;
  static constexpr int MIN_ROW_HEIGHT = 18;
};

void DrawActiveBox(CCanvas& canvas, const Rect& box) {
  canvas.FillRect(box, UiColour(COLOUR_WHITE));
  canvas.DrawRect(box, UiColour(COLOUR_BLACK));
}

}  // namespace

// The list of the layouts; a click on one closes it.
class CKeyboardLayoutChooser : public CPopupWindow {
 public:
  explicit CKeyboardLayoutChooser(CDesktop* desktop) : CPopupWindow(desktop, 0, false) {
    const auto model = MakeRef<CKeyboardLayoutModel>();
    int widest = 0;
    for (int row = 0; row < model->RowCount(); ++row) {
      widest = std::max(widest, model->RowWidth(row));
    }
    SetSize(widest + LIST_MARGIN,
            model->RowCount() * model->RowHeight() + 2 * list_.GetBorderWidth());
    list_.Place(GetClientRect());
    list_.SetModel(model);
  }

  int GetLayout() const { return list_.GetSelectedRow(); }
  void SetLayout(int layout) { list_.SetSelectedRow(layout); }

  void OnChildEvent(CWidget* child, const Event& event) override {
    if (child == &list_ && event.type == EVENT_CLICKED) Close();
  }

 private:
  static constexpr int LIST_MARGIN = 16;

  CListView list_{this, WIDGET_BORDER_SINGLE};
};

CKeyboardPanel::CKeyboardPanel(CWidget* parent, KeyboardKind kind)
    : CFillPanel(parent), chooser_(MakeRef<CKeyboardLayoutChooser>(GetDesktop())) {
  if (kind == KEYBOARD_SMALL) {
    keyboard_ = parent->MakeChild<CSmallKeyboard>();
  } else {
    keyboard_ = parent->MakeChild<CFullKeyboard>();
  }
  keyboard_->SetSize(GetWorkArea().Width(), KEYBOARD_HEIGHT);
  SetSize(TAB_WIDTH, TAB_HEIGHT);
}

void CKeyboardPanel::FitToParent(int extra_height) {
  const RepaintLock lock(this);
  const Rect client = GetParent()->GetClientRect();
  MoveRightTo(client.x1 - TAB_RIGHT_MARGIN);
  MoveBottomTo(client.y1 - TAB_BOTTOM_MARGIN);
  keyboard_->SetSize(client.Width(),
                     std::max(extra_height + client.Height() - DIALOG_CONTENT_HEIGHT, 1));
  keyboard_->MoveBottomTo(client.y1 - KEYBOARD_BOTTOM_MARGIN);
}

void CKeyboardPanel::ShowKeyboard(bool show) {
  if (show == IsKeyboardShown()) return;
  keyboard_->SetVisible(show);
  Repaint();
}

int CKeyboardPanel::SeparatorX() const { return GetClientRect().x1 - ARROW_WIDTH - 1; }

void CKeyboardPanel::Paint(CCanvas& canvas) {
  CFillPanel::Paint(canvas);
  const Rect client = GetClientRect();
  const Rect icon_box = {client.x0, client.y0, SeparatorX() - 1, client.y1};
  if (IsKeyboardShown()) DrawActiveBox(canvas, icon_box);
  const ResourceBitmap* icon = KeyboardIcon(KEY_ICON_KEYBOARD);
  DrawResourceImage(icon, (icon_box.Width() - icon->Width()) / 2,
                    (icon_box.Height() - icon->Height()) / 2, canvas, SkipKeyColour);
  DrawEtchedVLine(canvas, SeparatorX(), client.y0, client.Height());

  const Rect arrow_box = {client.x1 - ARROW_WIDTH + 1, client.y0, client.x1, client.y1};
  if (chooser_->IsOpen()) DrawActiveBox(canvas, arrow_box);
  const auto [x, y] = arrow_box.Centre();
  canvas.FillTriangle(x, y - 1, x - 2, y + 1, x + 2, y + 1, UiColour(COLOUR_BLACK));
}

void CKeyboardPanel::OnEvent(Event& event) {
  if (event.type == EVENT_POPUP_CLOSED) {
    keyboard_->SetLayout(chooser_->GetLayout());
    Repaint();
  } else if (event.type == EVENT_LEFT_DOWN && event.Position().x >= SeparatorX()) {
    OpenChooser();
  } else if (event.type == EVENT_LEFT_DOWN && !toggle_locked_) {
    ShowKeyboard(!IsKeyboardShown());
    NotifyValueChanged();
  }
}

void CKeyboardPanel::OpenChooser() {
  const Rect tab = GetRectOnDesktop();
  chooser_->SetLayout(keyboard_->GetLayout());
  chooser_->ShowAt(this, tab.x0, tab.y0 - CHOOSER_DISTANCE, ALIGN_START_AT, ALIGN_END_AT);
  Repaint();
}

}  // namespace tarnwick
