/*
 * Builds a modal form from a text and a box type, and runs a message loop until the form is gone.
 * The type selects a table of choices and an icon; the wrapped text and the icon then fix the
 * size. A click stores its answer in the form object, which outlives its window, so the caller's
 * result is read after the loop. The last choice in the table stands in when no button was
 * clicked.
 */
#include "gui/native/native_message_box.h"

#include <algorithm>
#include <array>
#include <span>

#include "foundation/locale/built_in_images.h"
#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "gui/native/form.h"
#include "gui/native/message_loop.h"
#include "gui/native/native_look.h"
#include "gui/native/native_texts.h"
#include "gui/native/screen.h"
#include "gui/native/ticker.h"

namespace tarnwick {
namespace {

// The low four bits select the buttons and the next four the icon: 0x24 is BOX_YES_NO with
// BOX_QUESTION_ICON.
constexpr int BUTTONS_MASK = 0x0F;
constexpr int ICON_MASK = 0xF0;
// Must cover the longest table in ChoicesOf, whose positions also index buttons_.
constexpr int MAX_BUTTONS = 2;
constexpr int PADDING = 20;
constexpr int LINE_HEIGHT = 15;
constexpr int MIN_WIDTH = 260;
constexpr int MAX_TEXT_WIDTH = 380;
constexpr int BUTTON_STRIP_HEIGHT = NATIVE_CONTROL_HEIGHT + 2 * NATIVE_MARGIN;

struct Choice {
  NativeText caption;
  BoxAnswer answer;
};

// The tables are static because the returned span only points at them. Their order is the order on
// screen, and the last entry is the answer without a click.
std::span<const Choice> ChoicesOf(int type) {
  static constexpr Choice OK[] = {{NativeText::OK, ANSWER_OK}};
  static constexpr Choice YES_NO[] = {{NativeText::YES, ANSWER_YES}, {NativeText::NO, ANSWER_NO}};
  static constexpr Choice RETRY_CANCEL[] = {{NativeText::RETRY, ANSWER_RETRY},
                                            {NativeText::CANCEL, ANSWER_CANCEL}};
  switch (type & BUTTONS_MASK) {
    case BOX_YES_NO: return YES_NO;
    case BOX_RETRY_CANCEL: return RETRY_CANCEL;
    default: return OK;
  }
}

const ResourceBitmap* IconOf(int type) {
  switch (type & ICON_MASK) {
    case BOX_STOP_ICON: return MessageBoxIcon(BOX_ICON_ERROR);
    case BOX_QUESTION_ICON: return MessageBoxIcon(BOX_ICON_QUESTION);
    case BOX_WARNING_ICON: return MessageBoxIcon(BOX_ICON_WARNING);
    case BOX_INFORMATION_ICON: return MessageBoxIcon(BOX_ICON_INFORMATION);
    default: return nullptr;
  }
}

// Unlike other wrapped text, a message keeps its empty lines, and a long path in it is cut into
// lines.
CStringArray BreakIntoLines(String text) {
  CStringArray lines;
  while (!text.IsEmpty()) {
    String line;
    for (char character : NextWrappedLine(UI_FONT_NORMAL, text, MAX_TEXT_WIDTH)) {
      line.AppendChar(character);
      if (TextWidth(UI_FONT_NORMAL, line) <= MAX_TEXT_WIDTH) continue;
      // The character that made the line too wide is taken back and opens the next line.
      line.Resize(line.Length() - 1);
      lines.Append(std::exchange(line, String(&character, 1)));
    }
    lines.Append(line);
  }
  return lines;
}

// The window of one message box. Its buttons match choices_ by index, and any command closes it.
class CMessageForm : public CForm {
 public:
  CMessageForm(const String& text, const String& caption, int type)
      : lines_(BreakIntoLines(text)), icon_(IconOf(type)), choices_(ChoicesOf(type)) {
    SetText(caption);
    int text_width = 0;
    for (const String& line : lines_) {
      text_width = std::max(text_width, TextWidth(UI_FONT_NORMAL, line));
    }
    // With an icon 32 wide and 150 pixels of text, 64 + 150 + 20 = 234 is raised to MIN_WIDTH.
    SetBounds(CentreRect(GetScreenRect(), std::max(TextLeft() + text_width + PADDING, MIN_WIDTH),
                         ContentHeight() + 2 * PADDING + BUTTON_STRIP_HEIGHT, /*clamp=*/true));
  }

  // Nothing while no button has been clicked.
  std::optional<BoxAnswer> Answer() const { return answer_; }

  bool HandleMessage(const WindowMessage& message) override {
    const bool handled = CForm::HandleMessage(message);
    if (message.id != MSG_COMMAND) return handled;
    for (size_t i = 0; i < choices_.size(); ++i) {
      // The answer is stored before Close, which destroys the window but not this object.
      if (message.sender == &buttons_[i]) answer_ = choices_[i].answer;
    }
    Close();
    return true;
  }

 protected:
  void OnCreate() override {
    for (size_t i = 0; i < choices_.size(); ++i) {
      buttons_[i].CreateIn(*this);
      buttons_[i].SetText(GetNativeText(choices_[i].caption));
    }
  }

  void OnGeometryChanged() override {
    constexpr int PITCH = NATIVE_BUTTON_WIDTH + NATIVE_GAP;
    const auto count = static_cast<int>(choices_.size());
    // Aligns the buttons to the right; the added gap makes up for the one that PITCH counts after
    // the last button. At a width of 260, two buttons start at 72 and 164, and the second ends 12
    // pixels from the edge.
    const int left = Bounds().Width() - NATIVE_MARGIN + NATIVE_GAP - count * PITCH;
    for (int i = 0; i < count; ++i) {
      buttons_[i].SetPosition(left + i * PITCH, StripTop() + NATIVE_MARGIN, NATIVE_BUTTON_WIDTH,
                              NATIVE_CONTROL_HEIGHT);
    }
  }

  void OnPaint(CCanvas& canvas) override {
    canvas.Clear(NATIVE_FIELD);
    DrawResourceImage(icon_, PADDING, PADDING, canvas, SkipKeyColour);
    // Centres the lines beside a taller icon: one line next to an icon 32 high starts at 20 + 17 /
    // 2 = 28.
    int y = PADDING + (ContentHeight() - lines_.Count() * LINE_HEIGHT) / 2;
    for (const String& line : lines_) {
      DrawUiText(canvas, UI_FONT_NORMAL, line, TextLeft(), y, NATIVE_TEXT);
      y += LINE_HEIGHT;
    }
    canvas.FillRect(GetClientRect().Moved(0, StripTop()), NATIVE_BACKGROUND);
  }

 private:
  int TextLeft() const { return PADDING + (icon_ ? icon_->Width() + NATIVE_MARGIN : 0); }
  int ContentHeight() const {
    return std::max(lines_.Count() * LINE_HEIGHT, icon_ ? icon_->Height() : 0);
  }
  int StripTop() const { return Bounds().Height() - BUTTON_STRIP_HEIGHT; }

  CStringArray lines_;
  const ResourceBitmap* icon_;
  std::span<const Choice> choices_;
  std::array<CNativePushButton, MAX_BUTTONS> buttons_;
  std::optional<BoxAnswer> answer_;
};

}  // namespace

BoxAnswer NativeMessageBox(const String& text, const String& caption, int type) {
  const BoxAnswer last_button = ChoicesOf(type).back().answer;
  // Other threads never create a form. They print the text only if the plain message could not be
  // shown.
  if (!OsIsUserInterfaceThread()) {
    if (!OsShowPlainMessage(text, caption)) OsPrintMessage(text, caption);
    return last_button;
  }
  // Declared before the form, so ticks resume only after the form object is gone.
  const CTickerThread::Pause pause;
  CMessageForm form(text, caption, type);
  form.Create(nullptr);
  // Must be read before the loop, since afterwards an answered box is no longer created either.
  const bool has_display = form.IsCreated();
  form.ShowModal();
  while (form.IsCreated() && WaitAndDispatchUnlessSignalled()) continue;
  // Nobody may have read a box that a signal took away.
  if (!has_display || form.IsCreated()) OsPrintMessage(text, caption);
  return form.Answer().value_or(last_button);
}

}  // namespace tarnwick
