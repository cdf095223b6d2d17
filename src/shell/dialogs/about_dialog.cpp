/*
 * Shows the program's version in a panel that two arrow buttons scroll. The panel owns the scroll
 * offset and keeps it in range, while the dialog turns clicks into steps and enables an arrow only
 * while there is something left to scroll its way.
 */
#include "shell/dialogs/about_dialog.h"

#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/services/dialog.h"
#include "gui/services/dialog_layout.h"

namespace tarnwick {
namespace {

class CAboutTextPanel : public CWidget {
 public:
  using CWidget::CWidget;

  int GetScroll() const { return scroll_; }
  // A panel 300 pixels high can scroll by 350 - 300 = 50; one taller than the content cannot
  // scroll at all.
  int GetMaxScroll() const { return std::max(CONTENT_HEIGHT - GetHeight(), 0); }
  void SetScroll(int scroll) {
    scroll = std::clamp(scroll, 0, GetMaxScroll());
    // The exchange stores the new offset and hands back the old one, so a step that the clamp
    // swallows causes no repaint.
    if (std::exchange(scroll_, scroll) != scroll) Repaint();
  }

  void Paint(CCanvas& canvas) override {
    CWidget::Paint(canvas);
    DrawTextCentred(canvas, UI_FONT_NORMAL, "Tarnwick version 2.2", 0, CONTENT_TOP - scroll_,
                    GetWidth(), UiColour(COLOUR_BLACK));
  }

 private:
  static constexpr int CONTENT_TOP = 6;
  static constexpr int CONTENT_HEIGHT = 350;

  int scroll_ = 0;
};

class CAboutDialog : public CDialog {
 public:
  CAboutDialog() : CDialog(WIDGET_DIALOG_FRAME | WIDGET_CLOSE_BUTTON) {
    SetCaption(Message(MSG_TITLE_ABOUT));
    CentreInWorkArea(308, 354);
  }

  void OnLayout() override {
    constexpr int OK_WIDTH = 60;
    constexpr int ARROW_WIDTH = 15;
    constexpr int ARROW_HEIGHT = 13;
    const Rect client = GetClientRect();
    text_.Place(0, 0, client.Width(), std::max(client.Height() - BUTTON_HEIGHT - 1, 10));
    ok_.Place((client.Width() - OK_WIDTH) / 2, text_.GetHeight(), OK_WIDTH, BUTTON_HEIGHT);
    down_.Place(client.x1 - 3 - ARROW_WIDTH, client.y1 - 1 - ARROW_HEIGHT, ARROW_WIDTH,
                ARROW_HEIGHT);
    // Stacked on the down arrow with a gap of 3 pixels, so moving that one moves both.
    up_.Place(down_.GetRect().Moved(0, -ARROW_HEIGHT - 3));
    // A new size can lower the furthest offset; a step of 0 clamps the old offset again and
    // updates both arrows.
    ScrollBy(0);
  }

  void OnChildEvent(CWidget* child, const Event& event) override {
    constexpr int STEP = 10;
    if (event.type != EVENT_CLICKED) return;
    if (child == &up_) ScrollBy(-STEP);
    if (child == &down_) ScrollBy(STEP);
    if (child == &ok_) Accept();
  }

 private:
  // Reads the offset back after setting it, because the panel may have clamped it: from 45 with a
  // maximum of 50, a step of 10 ends at 50 and disables the down arrow.
  void ScrollBy(int pixels) {
    text_.SetScroll(text_.GetScroll() + pixels);
    up_.SetEnabled(text_.GetScroll() > 0);
    down_.SetEnabled(text_.GetScroll() < text_.GetMaxScroll());
  }

  CAboutTextPanel text_{this};
  CTextButton ok_{this, Message(MSG_OK)};
  CArrowButton up_{this, ARROW_UP};
  CArrowButton down_{this, ARROW_DOWN};
};

}  // namespace

void RunAboutDialog() { MakeRef<CAboutDialog>()->RunModal(); }

}  // namespace tarnwick
