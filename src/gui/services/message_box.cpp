/*
 * Builds and runs modal message boxes. A box lays itself out once, in its constructor: the screen
 * width picks the proportions, these give the wrap width, the wrapped text gives the size of the
 * box, and that size places the buttons. RunMessageBox then stays in the modal run and returns
 * whether the first button ended it. ShowMessage and ShowYesNo take their texts from the message
 * list and go through QueryMessageBox.
 */
#include "gui/services/message_box.h"

#include <algorithm>

#include "foundation/locale/built_in_images.h"
#include "foundation/locale/messages.h"
#include "gui/controls/button.h"
#include "gui/desktop/app_desktop.h"
#include "gui/desktop/modal_form.h"
#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "gui/native/screen.h"

namespace tarnwick {
namespace {

constexpr int WIDEST_COMPACT_SCREEN = 400;
constexpr int MIN_WRAP_WIDTH = 20;
constexpr Point ICON_PLACE = {10, 10};
constexpr int TEXT_TOP = 14;
// Frame, caption, margins and buttons.
constexpr int HEIGHT_AROUND_TEXT = 88;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 23;
constexpr int BUTTON_GAP = 6;
constexpr int BUTTON_MARGIN = 5;

struct Proportions {
  int max_width;
  int width_around_text;
  int text_left;
};

// Wide screens give the box 5/8 of their width, compact ones 6/7: 800 pixels give 500, and 240
// give 205. A width of exactly 400 still counts as compact.
Proportions ProportionsFor(int screen_width) {
  if (screen_width > WIDEST_COMPACT_SCREEN) {
    return {.max_width = screen_width * 5 / 8, .width_around_text = 80, .text_left = 60};
  }
  return {.max_width = screen_width * 6 / 7, .width_around_text = 70, .text_left = 53};
}

class CMessageBox : public CModalForm {
 public:
  // text_ must be set before Arrange, which measures it. The cancel button is built even for an
  // empty caption, but Arrange then gives it no place.
  CMessageBox(CDesktop* desktop, const String& title, const String& text, const String& ok_caption,
              const String& cancel_caption, MessageBoxIconId icon)
      : CModalForm(desktop),
        ok_button_(this, ok_caption),
        cancel_button_(this, cancel_caption),
        icon_(MessageBoxIcon(icon)),
        text_(text) {
    CWidget::SetCaption(title);
    Arrange(!cancel_caption.IsEmpty());
  }

  bool Run() {
    RunModal();
    return ok_pressed_;
  }

  void Paint(CCanvas& canvas) override {
    CWidget::Paint(canvas);
    DrawResourceImage(icon_, ICON_PLACE.x, ICON_PLACE.y, canvas, SkipKeyColour);
    DrawWrappedText(canvas, UI_FONT_NORMAL, text_, text_left_, TEXT_TOP, wrap_width_,
                    UiColour(COLOUR_BLACK), ALIGN_LEFT);
  }

  // A click on either button ends the box. ok_pressed_ starts as false and is set only here, so a
  // box closed in another way returns false.
  void OnChildEvent(CWidget* child, const Event& event) override {
    if (event.type != EVENT_CLICKED) return;
    ok_pressed_ = child == &ok_button_;
    Close();
  }

 private:
  void Arrange(bool with_cancel) {
    const Rect screen = GetDesktopRect();
    const Proportions proportions = ProportionsFor(screen.Width());
    text_left_ = proportions.text_left;
    wrap_width_ = MessageBoxWrapWidth(screen.Width());
    const TextSize text = MeasureWrappedText(UI_FONT_NORMAL, text_, wrap_width_);

    // A short text must not make the box too narrow for its buttons.
    const int buttons_width = with_cancel ? 2 * BUTTON_WIDTH + BUTTON_GAP : BUTTON_WIDTH;
    const int width = std::max(text.width + proportions.width_around_text,
                               buttons_width + 2 * (BUTTON_MARGIN + GetBorderWidth()));
    SetRect(CentreRect(screen, width, text.height + HEIGHT_AROUND_TEXT, false));

    const Rect client = GetClientRect();
    // With two buttons one pixel is taken off before halving, so an even remainder puts the pair
    // one pixel left of the centre: 200 pixels give (200 - 156 - 1) >> 1 = 21 on the left and 23
    // on the right.
    const int left = (client.Width() - buttons_width - (with_cancel ? 1 : 0)) >> 1;
    const Rect ok = Rect::FromSize(left, client.Height() - BUTTON_MARGIN - BUTTON_HEIGHT,
                                   BUTTON_WIDTH, BUTTON_HEIGHT);
    ok_button_.Place(ok);
    if (with_cancel) cancel_button_.Place(ok.Moved(BUTTON_WIDTH + BUTTON_GAP, 0));
  }

  CTextButton ok_button_;
  CTextButton cancel_button_;
  const ResourceBitmap* icon_;
  String text_;
  int text_left_ = 0;
  int wrap_width_ = 0;
  bool ok_pressed_ = false;
};

MessageBoxIconId IconOf(MessageKindId kind) {
  switch (kind) {
    case MESSAGE_TEXT:
    case MESSAGE_INFO: return BOX_ICON_INFORMATION;
    case MESSAGE_QUESTION: return BOX_ICON_QUESTION;
    case MESSAGE_WARNING: return BOX_ICON_WARNING;
    case MESSAGE_ERROR: return BOX_ICON_ERROR;
  }
  // Reached only by a value that is none of the kinds above; if the trap returns, the box still
  // gets an icon.
  DebugTrap();
  return BOX_ICON_INFORMATION;
}

}  // namespace

int MessageBoxWrapWidth(int screen_width) {
  const Proportions proportions = ProportionsFor(screen_width);
  // The floor keeps the width positive on tiny screens: 80 pixels give 68 - 70 = -2, so 20 is
  // used.
  return std::max(proportions.max_width - proportions.width_around_text, MIN_WRAP_WIDTH);
}

bool RunMessageBox(CDesktop* desktop, const String& title, const String& text,
                   const String& ok_caption, const String& cancel_caption, MessageBoxIconId icon) {
  return CMessageBox(desktop, title, text, ok_caption, cancel_caption, icon).Run();
}

void ShowMessage(int message) {
  QueryMessageBox(AppDesktop, "", Message(message), Message(MSG_OK), "",
                  IconOf(MessageKind(message)));
}

bool ShowYesNo(int message) {
  return QueryMessageBox(AppDesktop, "", Message(message), Message(MSG_YES), Message(MSG_NO),
                         BOX_ICON_QUESTION);
}

}  // namespace tarnwick
