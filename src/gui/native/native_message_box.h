#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// A box type is one set of buttons plus at most one icon.
inline constexpr int BOX_OK = 0;
inline constexpr int BOX_YES_NO = 4;
inline constexpr int BOX_RETRY_CANCEL = 5;
inline constexpr int BOX_STOP_ICON = 0x10;
inline constexpr int BOX_QUESTION_ICON = 0x20;
inline constexpr int BOX_WARNING_ICON = 0x30;
inline constexpr int BOX_INFORMATION_ICON = 0x40;

enum BoxAnswer {
  ANSWER_OK = 1,
  ANSWER_CANCEL = 2,
  ANSWER_RETRY = 4,
  ANSWER_YES = 6,
  ANSWER_NO = 7
};

// Shows the text in a window of its own and waits for a button. Meanwhile the other windows get
// neither input nor ticks, so it is safe after a fatal error, on any thread. Escape, the close box
// and quitting answer with the last button: OK, No or Cancel. So does the lack of a display; the
// text then goes to the standard error.
BoxAnswer NativeMessageBox(const String& text, const String& caption, int type);

}  // namespace tarnwick
