// What the system says when one of its calls fails.
#pragma once

#include "foundation/core/string.h"

namespace tarnwick {

// The system's number for the last failure on this thread; 0 when it gave none.
int OsLastError();
// Puts back a number that cleaning up after the failure may have overwritten.
void OsSetLastError(int code);

// The system's own words for a number of OsLastError, such as "No space left on device".
String OsErrorText(int code);

}  // namespace tarnwick
