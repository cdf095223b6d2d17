/*
 * Translates SDL's key symbols by arithmetic where codes run in sequence and by table elsewhere.
 * VirtualKeyOf's result is what ControlCharacterOf expects, together with the bits from
 * KeyModifiersOf. Nothing is remembered between calls.
 */
#include "platform/window/key_translation.h"

#include <SDL.h>

#include "platform/window/keys.h"

namespace tarnwick {
namespace {

// Left and right Shift or Ctrl, and both Enter keys, share a code and cannot be told apart
// afterwards.
const struct {
  SDL_Keycode symbol;
  int code;
} NAMED_KEYS[] = {
    {SDLK_BACKSPACE, KEY_BACKSPACE},
    {SDLK_TAB, KEY_TAB},
    {SDLK_RETURN, KEY_RETURN},
    {SDLK_KP_ENTER, KEY_RETURN},
    {SDLK_LSHIFT, KEY_SHIFT},
    {SDLK_RSHIFT, KEY_SHIFT},
    {SDLK_LCTRL, KEY_CONTROL},
    {SDLK_RCTRL, KEY_CONTROL},
    {SDLK_ESCAPE, KEY_ESCAPE},
    {SDLK_SPACE, KEY_SPACE},
    {SDLK_PAGEUP, KEY_PAGE_UP},
    {SDLK_PAGEDOWN, KEY_PAGE_DOWN},
    {SDLK_END, KEY_END},
    {SDLK_HOME, KEY_HOME},
    {SDLK_LEFT, KEY_LEFT},
    {SDLK_UP, KEY_UP},
    {SDLK_RIGHT, KEY_RIGHT},
    {SDLK_DOWN, KEY_DOWN},
    {SDLK_INSERT, KEY_INSERT},
    {SDLK_DELETE, KEY_DELETE},
    {SDLK_KP_MULTIPLY, KEY_PAD_MULTIPLY},
    {SDLK_KP_PLUS, KEY_PAD_ADD},
    {SDLK_KP_MINUS, KEY_PAD_SUBTRACT},
    {SDLK_KP_DIVIDE, KEY_PAD_DIVIDE},
};

// The keypad moves the caret unless Num Lock is on.
const struct {
  SDL_Keycode symbol;
  int locked;
  // Empty for the keypad's 5, which moves no caret and so gives no key at all.
  std::optional<int> unlocked;
} PAD_KEYS[] = {
    {SDLK_KP_0, KEY_PAD_0, KEY_INSERT},
    {SDLK_KP_1, KEY_PAD_0 + 1, KEY_END},
    {SDLK_KP_2, KEY_PAD_0 + 2, KEY_DOWN},
    {SDLK_KP_3, KEY_PAD_0 + 3, KEY_PAGE_DOWN},
    {SDLK_KP_4, KEY_PAD_0 + 4, KEY_LEFT},
    {SDLK_KP_5, KEY_PAD_0 + 5, std::nullopt},
    {SDLK_KP_6, KEY_PAD_0 + 6, KEY_RIGHT},
    {SDLK_KP_7, KEY_PAD_0 + 7, KEY_HOME},
    {SDLK_KP_8, KEY_PAD_0 + 8, KEY_UP},
    {SDLK_KP_9, KEY_PAD_0 + 9, KEY_PAGE_UP},
    {SDLK_KP_PERIOD, KEY_PAD_DECIMAL, KEY_DELETE},
};

}  // namespace

std::optional<int> VirtualKeyOf(const SDL_Keysym& key) {
  // SDL's letter symbols are lower-case ASCII whether or not Shift is held: SDLK_c is 99, which
  // gives 65 + 2 = 67.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return KEY_F1 + (key.sym - SDLK_F1);
  for (const auto& named : NAMED_KEYS) {
    if (named.symbol == key.sym) return named.code;
  }
  for (const auto& pad : PAD_KEYS) {
    // The keypad's 7 gives 103 with Num Lock on and KEY_HOME with it off.
    if (pad.symbol == key.sym) return key.mod & KMOD_NUM ? pad.locked : pad.unlocked;
  }
  return std::nullopt;
}

std::optional<int> ControlCharacterOf(int virtual_key, int modifiers) {
  // Ctrl is decided first, so Ctrl+Backspace types nothing. Ctrl+V gives 86 - 65 + 1 = 22, which
  // is CHAR_PASTE.
  if (modifiers & MODIFIER_CONTROL) {
    if (virtual_key >= 'A' && virtual_key <= 'Z') return virtual_key - 'A' + 1;
    return std::nullopt;
  }
  for (int typing : {KEY_BACKSPACE, KEY_TAB, KEY_RETURN, KEY_ESCAPE}) {
    if (virtual_key == typing) return virtual_key;
  }
  return std::nullopt;
}

int KeyModifiersOf(const SDL_Keysym& key) {
  // Either Ctrl or Shift key counts. Mouse buttons are not known here; the caller adds their bits.
  return (key.mod & KMOD_CTRL ? MODIFIER_CONTROL : 0) | (key.mod & KMOD_SHIFT ? MODIFIER_SHIFT : 0);
}

}  // namespace tarnwick
