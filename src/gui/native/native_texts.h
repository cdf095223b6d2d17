#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// The captions of the native dialogs. They are not in a message list, because each program has a
// list of its own and both show these dialogs.
enum class NativeText {
  OK,
  CANCEL,
  YES,
  NO,
  RETRY,
  SAVE,
  SAVE_AS,
  SAVE_IN,
  PARENT_FOLDER,
  FILE_NAME,
  FILE_TYPE,
  CANNOT_OPEN_FOLDER,
  CANNOT_WRITE_FILE,
};

// In the current message language.
String GetNativeText(NativeText text);

}  // namespace tarnwick
