// Hands an exported file over to a handheld.
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

enum class TransferResult {
  SENT,
  DECLINED,  // the user chose not to send it
  FAILED,    // the user has been told
};

// Copies the file into "Veltro_Maps" under the device's documents folder, in main memory or on a
// card that the user picks. A local file that cannot be read raises FATAL_FILE_ERROR.
TransferResult SendToPocketPc(const String& path);

// Gives the file to the Palm desktop's install tool and waits until that has ended.
TransferResult SendToPalm(const String& path);

}  // namespace tarnwick
