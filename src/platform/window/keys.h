// The codes that key, character and mouse events carry.
#pragma once

namespace tarnwick {

// Virtual-key codes. Letters and digits are their upper-case ASCII codes.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_RETURN = 13;
inline constexpr int KEY_SHIFT = 16;
inline constexpr int KEY_CONTROL = 17;
inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_SPACE = 32;
inline constexpr int KEY_PAGE_UP = 33;
inline constexpr int KEY_PAGE_DOWN = 34;
inline constexpr int KEY_END = 35;
inline constexpr int KEY_HOME = 36;
inline constexpr int KEY_LEFT = 37;
inline constexpr int KEY_UP = 38;
inline constexpr int KEY_RIGHT = 39;
inline constexpr int KEY_DOWN = 40;
inline constexpr int KEY_INSERT = 45;
inline constexpr int KEY_DELETE = 46;
inline constexpr int KEY_PAD_0 = 96;  // up to 105 for the keypad's 9
inline constexpr int KEY_PAD_MULTIPLY = 106;
inline constexpr int KEY_PAD_ADD = 107;
inline constexpr int KEY_PAD_SUBTRACT = 109;
inline constexpr int KEY_PAD_DECIMAL = 110;
inline constexpr int KEY_PAD_DIVIDE = 111;
inline constexpr int KEY_F1 = 112;  // up to 123 for F12

// Control characters. Ctrl with a letter types its place in the alphabet; Backspace, Tab, Return
// and Escape type their key code. The character follows the key-down event.
inline constexpr int CHAR_SELECT_ALL = 1;
inline constexpr int CHAR_COPY = 3;
inline constexpr int CHAR_PASTE = 22;
inline constexpr int CHAR_CUT = 24;

// The keys and buttons that are held, as they stand after the event.
inline constexpr int MODIFIER_CONTROL = 0x01;
inline constexpr int MODIFIER_LEFT_BUTTON = 0x02;
inline constexpr int MODIFIER_MIDDLE_BUTTON = 0x04;
inline constexpr int MODIFIER_RIGHT_BUTTON = 0x08;
inline constexpr int MODIFIER_SHIFT = 0x10;

// One notch of the wheel away from the user.
inline constexpr int WHEEL_NOTCH = 120;

}  // namespace tarnwick
