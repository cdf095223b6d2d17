#include "gui/controls/edit_field.h"

#include "foundation/core/text.h"
#include "gui/graphics/ui_text.h"
#include "platform/clipboard.h"
#include "platform/window/keys.h"

namespace tarnwick {
namespace {

constexpr int CLIENT_HEIGHT = 17;
constexpr int TEXT_TOP = 1;

String FirstLine(const String& text) {
  return String(text.View().substr(0, text.View().find_first_of("\r\n")));
}

}  // namespace

CEditField::CEditField(CWidget* parent, WidgetFlags border) : CWidget(parent, border) {
  SetHeight(CLIENT_HEIGHT);
}

void CEditField::SetText(const String& text) {
  if (text == GetText() || !AcceptText(text)) return;
  line_.Reset(text);
  selection_ = {};
  anchor_ = 0;
  selecting_ = shift_down_ = control_down_ = false;
  ShowCaret();
}

void CEditField::CaretToEnd() { AfterCaretAction(line_.End()); }

void CEditField::SelectAll() {
  line_.End();
  anchor_ = 0;
  selection_ = {0, GetText().Length()};
  ShowCaret();
}

bool CEditField::AcceptText(const String& /*candidate*/) { return true; }

void CEditField::AdjustRect(int& /*x*/, int& /*y*/, int& /*width*/, int& height) {
  height = CLIENT_HEIGHT + 2 * GetBorderWidth();
}

void CEditField::OnLayout() { line_.SetFieldWidth(GetClientRect().Width()); }

void CEditField::Paint(CCanvas& canvas) {
  canvas.FillRect(GetClientRect(), UiColour(COLOUR_WHITE));
  const String& text = GetText();
  const int height = TextHeight(UI_FONT_NORMAL);
  int x = TextLine::LEFT;
  for (int i = line_.FirstVisible(); i < text.Length(); ++i) {
    const int width = TextLine::CharWidth(text[i]);
    if (x + width > line_.Right()) break;
    const bool selected = i >= selection_.start && i < selection_.end;
    if (selected) {
      canvas.FillRect(Rect::FromSize(x, TEXT_TOP, width, height), UiColour(COLOUR_SELECTION));
    }
    UiFontDrawChar(canvas, UI_FONT_NORMAL, text[i], x, TEXT_TOP,
                   UiColour(selected ? COLOUR_WHITE : COLOUR_BLACK));
    x += width;
  }
  // A field that cannot take keys shows no caret, although it keeps the focus.
  if (caret_visible_ && HasFocus() && IsUsable()) {
    canvas.FillRect(Rect::FromSize(line_.CaretX(), TEXT_TOP, 1, height), UiColour(COLOUR_BLACK));
  }
}

void CEditField::OnEvent(Event& event) {
  switch (event.type) {
    case EVENT_LEFT_DOWN: OnPress(event.Position().x); break;
    case EVENT_MOUSE_MOVE: OnDrag(event.Position().x); break;
    case EVENT_LEFT_UP:
    case EVENT_CAPTURE_LOST: EndDrag(); break;
    case EVENT_KEY_DOWN: OnKeyDown(event.Value()); break;
    case EVENT_KEY_UP: OnKeyUp(event.Value()); break;
    case EVENT_CHAR: OnChar(static_cast<uint8_t>(event.Value())); break;
    case EVENT_FOCUS_LOST: OnFocusChanged(false); break;
    case EVENT_FOCUS_GAINED: OnFocusChanged(true); break;
    case EVENT_BLINK:
      caret_visible_ = !caret_visible_;
      Repaint();
      break;
    default: break;
  }
}

void CEditField::OnPress(int x) {
  selection_ = {};
  dragging_ = true;
  SetCapture();
  line_.PlaceAt(x);
  SetFocus();
  selecting_ = true;
  anchor_ = line_.Caret();
  if (double_click_.Click()) {
    EndDrag();
    SelectAll();
  } else {
    ShowCaret();
  }
}

void CEditField::OnDrag(int x) {
  if (!dragging_) return;
  if (x < TextLine::LEFT) {
    AfterCaretAction(line_.Home());
  } else {
    AfterCaretAction(x > line_.Right() ? line_.End() : line_.PlaceAt(x));
  }
}

void CEditField::EndDrag() {
  if (!std::exchange(dragging_, false)) return;
  ReleaseCapture();
  selecting_ = shift_down_;
}

void CEditField::OnKeyDown(int key) {
  switch (key) {
    case KEY_HOME: AfterCaretAction(line_.Home()); break;
    case KEY_END: AfterCaretAction(line_.End()); break;
    case KEY_LEFT:
    case KEY_UP: AfterCaretAction(control_down_ ? line_.Home() : line_.StepLeft()); break;
    case KEY_RIGHT:
    case KEY_DOWN: AfterCaretAction(control_down_ ? line_.End() : line_.StepRight()); break;
    case KEY_BACKSPACE: Erase(line_.Caret() - 1); break;
    case KEY_DELETE: Erase(line_.Caret()); break;
    case KEY_CONTROL: control_down_ = true; break;
    case KEY_SHIFT:
      if (!shift_down_) anchor_ = line_.Caret();
      shift_down_ = selecting_ = true;
      break;
    case KEY_INSERT:
      if (control_down_ && !shift_down_) Copy();
      if (shift_down_ && !control_down_) Paste();
      break;
    default: break;
  }
}

void CEditField::OnKeyUp(int key) {
  if (key == KEY_CONTROL) control_down_ = false;
  if (key == KEY_SHIFT && std::exchange(shift_down_, false)) selecting_ = dragging_;
}

void CEditField::OnChar(uint8_t code) {
  switch (code) {
    case CHAR_COPY: Copy(); break;
    case CHAR_PASTE: Paste(); break;
    case CHAR_CUT: Cut(); break;
    default:
      if (code >= ' ') Insert(StrFromChar(static_cast<char>(code)));
  }
}

void CEditField::OnFocusChanged(bool gained) {
  selecting_ = shift_down_ = control_down_ = false;
  if (gained) {
    ShowCaret();
  } else {
    selection_ = {};
    caret_visible_ = false;
    Repaint();
  }
}

void CEditField::AfterCaretAction(bool moved) {
  if (!moved && (selecting_ || selection_.IsEmpty())) return;
  const int caret = line_.Caret();
  selection_ = selecting_ ? Range{std::min(anchor_, caret), std::max(anchor_, caret)} : Range{};
  ShowCaret();
}

void CEditField::ShowCaret() {
  caret_visible_ = true;
  // The blink timer is shared: a field that shows a running value must not stall another's caret.
  if (HasFocus()) RestartBlinkTimer();
  Repaint();
}

void CEditField::Erase(int index_without_selection) {
  if (!selection_.IsEmpty()) {
    Replace(selection_, {});
  } else if (index_without_selection >= 0 && index_without_selection < GetText().Length()) {
    Replace({index_without_selection, index_without_selection + 1}, {});
  }
}

void CEditField::Insert(const String& text) {
  Replace(selection_.IsEmpty() ? Range{line_.Caret(), line_.Caret()} : selection_, text);
}

void CEditField::Replace(Range range, const String& text) {
  if (read_only_) return;
  const auto old_text = GetText().View();
  const String candidate =
      String(old_text.substr(0, range.start)) + text + String(old_text.substr(range.end));
  if (!AcceptText(candidate)) return;

  line_.MoveTo(range.start);
  line_.ReplaceTail(candidate);
  line_.MoveTo(range.start + text.Length());
  if (!range.IsEmpty()) anchor_ = range.start;
  selection_ = {};
  ShowCaret();
  NotifyValueChanged();
}

void CEditField::Copy() {
  if (selection_.IsEmpty()) return;
  OsSetClipboardText(StrSub(GetText(), selection_.start, selection_.end - selection_.start));
}

void CEditField::Cut() {
  if (read_only_ || selection_.IsEmpty()) return;
  Copy();
  Replace(selection_, {});
}

void CEditField::Paste() { Insert(FirstLine(OsGetClipboardText().value_or(String()))); }

}  // namespace tarnwick
