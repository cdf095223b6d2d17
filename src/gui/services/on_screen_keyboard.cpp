/*
 * Draws a grid of keys and turns presses on them into key and character events for the desktop.
 * The base class expands a pattern into one code per key and keeps the key under the pointer as
 * pressed_ until the button goes up; the derived keyboards decide in OnKeyPressed and
 * OnKeyReleased what is sent. The full keyboard also holds shift, caps lock and a pending accent,
 * which its LabelOf applies both to the painted labels and to the characters typed.
 */
#include "gui/services/on_screen_keyboard.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "foundation/core/code_page.h"
#include "foundation/locale/built_in_images.h"
#include "gui/desktop/desktop.h"
#include "gui/graphics/image.h"
#include "gui/graphics/ui_text.h"
#include "platform/window/keys.h"

namespace tarnwick {
namespace {

constexpr int MIN_WIDTH = 240;
constexpr int MIN_HEIGHT = 120;

// Codes that stand for neither a character nor a virtual key.
constexpr int CODE_SHIFT = 0x89;
constexpr int CODE_CAPS_LOCK = 0x8A;
constexpr int CODE_SELECT_ALL = 0x8B;
constexpr int CODE_FIRST_ACCENT = 0x8C;

// Indexed by KeyboardLayoutId. Each string has 26 letters, one for each '@' in either pattern.
constexpr const char* LETTERS[KEYBOARD_LAYOUT_COUNT] = {
    "AZERTYUIOPQSDFGHJKLMWXCVBN", "QWERTYUIOPASDFGHJKLMZXCVBN", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

// Escapes below 0x80 are the virtual-key codes of the editing keys.
constexpr char SMALL_KEYS[] =
    "@@@@@789"
    "@@@@@456"
    "@@@@@123"
    "@@@@@0\x08\x2E"
    "@@@@@@\x25\x27"
    "\x8B    ,\x24\x23";
constexpr char FULL_KEYS[] =
    "\x8C\x8D\x8E\x8F\x90\x91\xC7\xDF\xD8\xC6"  // the accents, then Ç ß Ø Æ
    "@@@@@789+-"
    "@@@@@456*/"
    "@@@@@123:\\"
    "@@@@@(0),;"
    "@@@@@@\x8A\x25\x27\x08"
    "\x8B     \x89\x24\x23\x2E";

// In UTF-8. A letter that cannot take the accent stands unchanged.
constexpr std::string_view PLAIN_LETTERS = "AEIOUYNaeiouyn";
// Entry 0 belongs to code 0x8C, and the others follow in order. Each letters string must match
// PLAIN_LETTERS character for character, because WithAccent uses a position in one as the index
// into the other.
constexpr struct {
  const char* mark;
  const char* letters;
} ACCENTS[] = {{"`", "ÀÈÌÒÙYNàèìòùyn"}, {"´", "ÁÉÍÓÚÝNáéíóúýn"}, {"^", "ÂÊÎÔÛYNâêîôûyn"},
               {"~", "ÃEIÕUYÑãeiõuyñ"}, {"¨", "ÄËÏÖÜŸNäëïöüÿn"}, {"°", "ÅEIOUYNåeiouyn"}};

bool IsAccent(int code) {
  return code >= CODE_FIRST_ACCENT && code < CODE_FIRST_ACCENT + std::ssize(ACCENTS);
}

// These codes are also those of characters, 0x25 of '%' and 0x2E of '.', so a pattern cannot offer
// such a character as a key.
bool IsEditingKey(int code) {
  return code == KEY_BACKSPACE || code == KEY_DELETE || code == KEY_LEFT || code == KEY_RIGHT ||
         code == KEY_HOME || code == KEY_END;
}

// Of the letters on the keys, only ß has no other case.
char LowerCaseOf(int code) {
  const bool capital = (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code < 0xDF);
  return static_cast<char>(capital ? code + ('a' - 'A') : code);
}

char WithAccent(char letter, int accent) {
  const size_t index = PLAIN_LETTERS.find(letter);
  if (index == std::string_view::npos) return letter;
  // The conversion comes before the indexing, so that the index counts characters and not UTF-8
  // bytes: 'e' is at 8, and position 8 of the second accent holds 'é'.
  return FromUtf8(ACCENTS[accent - CODE_FIRST_ACCENT].letters)[static_cast<int>(index)];
}

const ResourceBitmap* IconOf(int code) {
  switch (code) {
    case KEY_BACKSPACE: return KeyboardIcon(KEY_ICON_BACKSPACE);
    case KEY_DELETE: return KeyboardIcon(KEY_ICON_DELETE);
    case KEY_LEFT: return KeyboardIcon(KEY_ICON_LEFT);
    case KEY_RIGHT: return KeyboardIcon(KEY_ICON_RIGHT);
    case KEY_HOME: return KeyboardIcon(KEY_ICON_HOME);
    case KEY_END: return KeyboardIcon(KEY_ICON_END);
    case CODE_SHIFT: return KeyboardIcon(KEY_ICON_SHIFT);
    case CODE_CAPS_LOCK: return KeyboardIcon(KEY_ICON_CAPS_LOCK);
    case CODE_SELECT_ALL: return KeyboardIcon(KEY_ICON_SELECT_ALL);
    default: return nullptr;
  }
}

int InvertedIcon(Colour stored) { return stored == BITMAP_KEY_COLOUR ? -1 : stored ^ RGB565_WHITE; }

}  // namespace

// The pattern is kept as a pointer, so it must outlive the widget.
COnScreenKeyboard::COnScreenKeyboard(CWidget* parent, const char* pattern, int columns, int rows)
    : CWidget(parent), pattern_(pattern), columns_(columns), rows_(rows) {
  LoadKeys(KeyboardLayout);
}

void COnScreenKeyboard::SetLayout(int layout) {
  LoadKeys(layout);
  KeyboardLayout = layout_;
  Repaint();
}

void COnScreenKeyboard::LoadKeys(int layout) {
  layout_ = layout >= 0 && layout < KEYBOARD_LAYOUT_COUNT ? layout : KEYBOARD_AZERTY;
  // Each '@' takes the next letter, so for QWERTY the small keyboard starts with QWERT789 and
  // YUIOP456.
  const char* letter = LETTERS[layout_];
  keys_ = String();
  for (const char code : std::string_view(pattern_))
    keys_.AppendChar(code == '@' ? *letter++ : code);
}

void COnScreenKeyboard::AdjustRect(int& /*x*/, int& /*y*/, int& width, int& height) {
  // Rounds a length down to whole keys, but not below the minimum, which is itself rounded up.
  // With 10 columns a width of 325 becomes 320; with 7 rows a height of 100 becomes 126, as 120 is
  // no multiple of 7.
  const auto whole_keys = [](int length, int minimum, int count) {
    return std::max(length / count, (minimum + count - 1) / count) * count;
  };
  width = whole_keys(width, MIN_WIDTH, columns_);
  height = whole_keys(height, MIN_HEIGHT, rows_);
}

Rect COnScreenKeyboard::KeyRect(int key) const {
  const int width = WidgetClientWidth(*this) / columns_;
  const int height = WidgetClientHeight(*this) / rows_;
  return Rect::FromSize(key % columns_ * width, key / columns_ * height, width, height);
}

void COnScreenKeyboard::Paint(CCanvas& canvas) {
  CWidget::Paint(canvas);
  for (int key = 0; key < keys_.Length(); ++key) PaintKey(canvas, key);
}

void COnScreenKeyboard::PaintKey(CCanvas& canvas, int key) const {
  const int code = CodeAt(key);
  const Rect cell = KeyRect(key);
  const bool inverted = key == pressed_ || IsLatched(code);
  canvas.FillRect(cell, inverted ? RGB565_BLACK : RGB565_WHITE);
  // Neighbours share their lines.
  canvas.DrawRect(RectIntersection({cell.x0, cell.y0, cell.x1 + 1, cell.y1 + 1}, GetClientRect()),
                  UiColour(COLOUR_SHADOW));

  const auto corner = [&](int width, int height) {
    return cell.TopLeft() + Point{(cell.Width() - width + 1) / 2, (cell.Height() - height + 1) / 2};
  };
  if (const ResourceBitmap* icon = IconOf(code)) {
    const Point place = corner(icon->Width(), icon->Height());
    DrawResourceImage(icon, place.x, place.y, canvas, inverted ? InvertedIcon : SkipKeyColour);
  } else {
    const char label = LabelOf(code);
    const TextSize size = UiFontCharSize(UI_FONT_LARGE, label);
    const Point place = corner(size.width, size.height);
    UiFontDrawChar(canvas, UI_FONT_LARGE, label, place.x, place.y,
                   inverted ? RGB565_WHITE : RGB565_BLACK);
  }
}

void COnScreenKeyboard::OnEvent(Event& event) {
  if (event.type == EVENT_LEFT_DOWN && pressed_ < 0) {
    Press(event.Position());
  } else if ((event.type == EVENT_LEFT_UP || event.type == EVENT_CAPTURE_LOST) && pressed_ >= 0) {
    // pressed_ is cleared before the capture is released, so an EVENT_CAPTURE_LOST caused by the
    // release finds no pressed key and is ignored.
    const int code = CodeAt(std::exchange(pressed_, -1));
    ReleaseCapture();
    Repaint();
    if (event.type == EVENT_LEFT_UP) OnKeyReleased(code);
  }
}

void COnScreenKeyboard::Press(Point pointer) {
  for (int key = 0; key < keys_.Length(); ++key) {
    if (!PointInRect(pointer, KeyRect(key))) continue;
    pressed_ = key;
    // Taken first, so that a popup which the key opens gets the capture and keeps it.
    SetCapture();
    OnKeyPressed(CodeAt(key));
    // The whole grid is repainted, because a shift or accent key changes the labels of others.
    Repaint();
    return;
  }
}

void COnScreenKeyboard::SendKey(EventType type, int code) { GetDesktop()->Dispatch({type, code}); }

// Home is released before Shift goes down, so the caret first moves to the start without
// selecting; End with Shift held then selects from there to the end.
void COnScreenKeyboard::SelectAll() {
  SendKey(EVENT_KEY_DOWN, KEY_HOME);
  SendKey(EVENT_KEY_UP, KEY_HOME);
  SendKey(EVENT_KEY_DOWN, KEY_SHIFT);
  SendKey(EVENT_KEY_DOWN, KEY_END);
  SendKey(EVENT_KEY_UP, KEY_END);
  SendKey(EVENT_KEY_UP, KEY_SHIFT);
}

CSmallKeyboard::CSmallKeyboard(CWidget* parent) : COnScreenKeyboard(parent, SMALL_KEYS, 8, 6) {}

void CSmallKeyboard::OnKeyPressed(int code) {
  if (code == CODE_SELECT_ALL) return SelectAll();
  SendKey(EVENT_KEY_DOWN, code);
  // The other editing keys send no character: the code of KEY_LEFT, for one, would be typed as
  // '%'.
  if (!IsEditingKey(code) || code == KEY_BACKSPACE) SendKey(EVENT_CHAR, code);
}

void CSmallKeyboard::OnKeyReleased(int code) {
  if (code != CODE_SELECT_ALL) SendKey(EVENT_KEY_UP, code);
}

CFullKeyboard::CFullKeyboard(CWidget* parent) : COnScreenKeyboard(parent, FULL_KEYS, 10, 7) {}

void CFullKeyboard::OnKeyPressed(int code) {
  if (code == CODE_SHIFT || code == CODE_CAPS_LOCK) {
    // Both flags are set on each press, so that shift and caps lock exclude each other: Shift
    // while caps lock is on turns caps lock off and shift on.
    shift_ = code == CODE_SHIFT && !shift_;
    caps_lock_ = code == CODE_CAPS_LOCK && !caps_lock_;
    return;
  }
  if (IsAccent(code)) {
    // A second press of the same accent cancels it, and another accent replaces it. Shift stays on
    // for the letter to come.
    pending_accent_ = code == pending_accent_ ? 0 : code;
    return;
  }
  if (code == CODE_SELECT_ALL) {
    SelectAll();
  } else if (IsEditingKey(code)) {
    SendKey(EVENT_KEY_DOWN, code);
  } else {
    // LabelOf must read shift and accent before they are cleared below. The cast keeps codes from
    // 0x80 up positive where char is signed.
    SendKey(EVENT_CHAR, static_cast<uint8_t>(LabelOf(code)));
  }
  pending_accent_ = 0;
  shift_ = false;
}

void CFullKeyboard::OnKeyReleased(int code) {
  if (IsEditingKey(code)) SendKey(EVENT_KEY_UP, code);
}

char CFullKeyboard::LabelOf(int code) const {
  if (IsAccent(code)) return FromUtf8(ACCENTS[code - CODE_FIRST_ACCENT].mark)[0];
  const char character = shift_ || caps_lock_ ? static_cast<char>(code) : LowerCaseOf(code);
  return pending_accent_ ? WithAccent(character, pending_accent_) : character;
}

bool CFullKeyboard::IsLatched(int code) const {
  // Without a pending accent the last test compares with 0, which is the code of no key.
  return (code == CODE_SHIFT && shift_) || (code == CODE_CAPS_LOCK && caps_lock_) ||
         code == pending_accent_;
}

}  // namespace tarnwick
